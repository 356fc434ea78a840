/*
 * Builds the present with its balloons and registers its flight with the MatchManager, whose
 * instance must therefore exist first. The flight holds a carrier, and the carrier holds the box
 * with its button, pictures and fade.
 */
#include "frame/widgets/PropertyTweens.h"
#include "match/MatchManager.h"
#include "scenes/Look.h"
#include "scenes/effects/Sprays.h"
#include "scenes/stage/Hud.h"
#include "screens/rewards/RewardBox.h"

namespace {

/// Fades the carrier near the ends of its flight, which lie within a wide screen.
class EdgeFade final : public Component {
public:
    // Runs in the late update, to follow the carrier's movement in the same frame. Up to 420 from
    // the middle the box is opaque, at 530 it has (640 - 530) / 220 = 0.5, and from 640 on nothing
    // is left.
    void OnLateUpdate() override {
        constexpr float kClear = 420;
        constexpr float kGone = 640;
        const float distance = std::abs(GetNode().Parent()->LocalPosition().x);
        GetNode().SetOpacity(std::clamp((kGone - distance) / (kGone - kClear), 0.f, 1.f));
    }
};

}  // namespace

void hud::AddRewardBox(Node& root) {
    auto& flight = root.AddChild("RewardBoxFlight").Add<RewardBox>();
    MatchManager::Instance()->RewardBox = &flight;
    flight.m_ShaftObj = &flight.GetNode().AddChild("Carrier");
    Node& box = flight.m_ShaftObj->AddChild("RewardBox").SetSize(116, 190).SetActive(false);
    flight.m_RewardBoxObj = &box;
    box.Add<EdgeFade>();
    look::MakeButton(box, [&flight] { flight.OnRewardBoxClick(); });

    look::Picture(box, "Halo", "halo", {0, -44}, Vec2(220));
    // A node between box and pictures, so that the sway leaves the halo, the glitter and the
    // button's area still.
    Node& figure = box.AddChild("Figure");
    look::Picture(figure, "Balloons", "balloons", {0, 46});
    look::Picture(figure, "Gift", "gift", {0, -46}, Vec2(104));
    auto& sway = figure.Add<TweenRotate>();
    sway.m_from = -7;
    sway.m_to = 7;
    sway.m_duration = 1.1f;
    sway.m_loopType = LoopType::Yoyo;

    flight.Shine1 = &spray::Add(box, spray::Glitter(10, 44));
    flight.Shine2 = &spray::Add(box, spray::Glitter(14, 56, Color::Hex(0xffd84a)));
    flight.Shine1->GetNode().SetLocalPosition(0, 50);
    flight.Shine2->GetNode().SetLocalPosition(0, -56);
}
