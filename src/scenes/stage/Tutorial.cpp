#include "scenes/stage/Tutorial.h"

#include "engine/Scene.h"
#include "frame/widgets/PropertyTweens.h"
#include "frame/widgets/UIMask.h"
#include "scenes/Look.h"
#include "screens/stage/TutorialManager.h"

namespace {

using look::Hue;

constexpr Vec2 kBubbleSize{452, 176};
/// From the middle of the talk box: the bubble goes to one side, the guide to the other.
constexpr float kBubbleX = 86;
constexpr float kGuideX = 226;
/// Just below a board of seven rows.
constexpr float kButtonsY = -318;

void BuildHole(Node& node) {
    node.SetPivot(anchor::kBottomLeft).Add<UIMask>().createBoxCollider = false;
    node.Add<Button>();
    // Holes cut into one another's frames, so that those which touch share one outline.
    Node& frame = node.AddChild("Frame").Stretch(anchor::kBottomLeft, anchor::kTopRight, Vec2(36)).SetMaskable(true);
    frame.Add<Image>(engine::GetSprite("tutorial_frame"));
}

/// Moves the bubble out of the way of the guide whose node it is on.
class MakeRoom final : public Component {
public:
    MakeRoom(Node& bubble, float x) : m_bubble(bubble), m_x(x) {}

    void OnEnable() override { m_bubble.SetLocalPosition(m_x, 0); }
    void OnDisable() override { m_bubble.SetLocalPosition(0, 0); }

private:
    Node& m_bubble;
    float m_x;
};

/// The guide is drawn standing on the left (`side` -1), and mirrored for the right.
Node& AddGuide(Node& talkBox, Node& bubble, std::string name, float side) {
    Node& guide = talkBox.AddChild(std::move(name)).SetLocalScale({-side, 1}).SetActive(false);
    guide.Add<MakeRoom>(bubble, -side * kBubbleX);
    look::Picture(guide, "Tail", "bubble_tail", {kBubbleX - kBubbleSize.x / 2 - 6, 22}).GetNode().SetLocalRotation(-90);

    Node& figure = guide.AddChild("Figure").SetLocalPosition(-kGuideX, -kBubbleSize.y / 2);
    auto& breath = figure.Add<TweenScale>();
    breath.m_to = {0.985f, 1.03f};
    breath.m_duration = 0.9f;

    Node& wing = figure.AddChild("Wing").SetLocalPosition(46, 66);
    look::Picture(wing, "Picture", "guide_wing", {18, 8});
    auto& wave = wing.Add<TweenRotate>();
    wave.m_to = -16;
    wave.m_loopType = LoopType::Yoyo;
    wave.m_duration = 0.6f;
    look::Picture(figure, "Body", "guide", {0, 112});
    return guide;
}

void AddTalkBox(TutorialManager& tutorial, Node& root) {
    Node& box = root.AddChild("TalkBox").SetSize(640, kBubbleSize.y);
    Node& bubble = look::Picture(box, "Bubble", "bubble", {0, 0}, kBubbleSize).GetNode();
    look::Label(bubble, "Words", "", look::kBody.Sized(31), {0, 4}, kBubbleSize - Vec2(56, 44));
    tutorial.TalkBox = &box;
    tutorial.Char_Left = &AddGuide(box, bubble, "GuideLeft", -1);
    tutorial.Char_Right = &AddGuide(box, bubble, "GuideRight", 1);
}

Node& AddButton(Node& root, std::string name, Hue hue, Action onClick) {
    Button& button = look::TextButton(root, std::move(name), "", hue, {0, kButtonsY}, {224, 68}, std::move(onClick));
    return button.GetNode().SetActive(false);
}

}  // namespace

void AddTutorial(Node& canvas, UI_ThreeMatch& display) {
    Node& node = canvas.AddChild("TutorialManager").Stretch();
    auto& tutorial = node.Add<TutorialManager>();
    tutorial.PF_Mask = canvas.GetScene().AddTemplate("TutorialHole", BuildHole);

    Node& root = *(tutorial.Root = &node.AddChild("Tutorial").Stretch().SetActive(false));
    look::Dim(root, Color::Hex(0x1c1038, 0.7f)).GetNode().SetMaskable(true);
    AddTalkBox(tutorial, root);
    tutorial.Btn_Next = &AddButton(root, "Next", Hue::Green, [&tutorial] { tutorial.OnClick_Next(); });
    tutorial.Btn_Skip = &AddButton(root, "Skip", Hue::Blue, [&tutorial] { tutorial.OnClick_Skip(); });
    tutorial.Arrow = &look::Picture(root, "Arrow", "tutorial_arrow").GetNode().SetActive(false);

    // A touch point lies on the lower edge of its cell, and the fingertip a little above it.
    tutorial.Finger = &look::Picture(root, "Finger", "tutorial_finger");
    tutorial.Finger->GetNode().SetPivot({0.2f, 0.68f}).SetActive(false);

    AddTutorialPages(tutorial, display);
}
