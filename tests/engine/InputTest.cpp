/*
 * Checks which nodes hear of a pointer, both colliders in the world and buttons on the canvas.
 * Tests post pointer events through Point and Tap, and listeners and buttons append to one shared
 * log, whose order is then compared. Positions are in canvas units from the centre, so 100 of them
 * reach the collider at world x 1.
 */
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Type = platform::Event::Type;

class Listener final : public Component, public PointerHandler {
public:
    explicit Listener(std::vector<std::string>& log) : m_log(log) {}

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    // The question is asked while the event is being handled, so the log shows what a listener
    // itself can find out at that moment.
    void OnPointerDown(const PointerEvent&) override { Note(GetInput().IsPointerOverUi() ? "down under UI" : "down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

private:
    void Note(const std::string& what) { m_log.push_back(GetNode().Name() + " " + what); }

    std::vector<std::string>& m_log;
};

class InputTest : public EngineTest {
protected:
    /// A hundred canvas units make one of the world.
    InputTest() { CurrentScene().WorldCamera().SetOrthographicSize(5.68f); }

    void AddCollider(const std::string& name, Vec3 position) {
        Node& node = World().AddChild(name).SetLocalPosition(position).SetSize(1, 1);
        node.Add<HitArea>();
        node.Add<Listener>(log);
    }
    Button& AddButton(Node& parent, const std::string& name) {
        return parent.AddChild(name).SetSize(100, 100).Add<Button>([this, name] { log.push_back(name); });
    }

    std::vector<std::string> log;
};

// There is no event between 0 and 200, so b at 100 is found along the way. The node behind b hears
// nothing, as b is in front of it. The release goes to a, where the press began, and is no click
// because the pointer is over c by then.
TEST_F(InputTest, AFastDragEntersEveryColliderOnItsWayAndReleasesThePressedOne) {
    AddCollider("a", {0, 0, 0});
    AddCollider("b", {1, 0, 0});
    AddCollider("behind b", {1, 0, 1});
    AddCollider("c", {2, 0, 0});
    Point(Type::PointerDown, {0, 0});
    Point(Type::PointerUp, {200, 0});
    EXPECT_THAT(log, ElementsAre("a enter", "a down", "b enter", "c enter", "a up"));
}

TEST_F(InputTest, AColliderUnderTheCanvasIsToldAndCanSeeThatItIsCovered) {
    AddCollider("a", {0, 0, 0});
    Canvas().AddChild("cover").Stretch().Add<HitArea>();
    Point(Type::PointerDown, {0, 0});
    EXPECT_THAT(log, ElementsAre("a enter", "a down under UI"));
}

TEST_F(InputTest, OnlyAWholeLeftTapOnTheTopmostLiveButtonClicks) {
    AddButton(Canvas(), "under");
    Button& over = AddButton(Canvas(), "over");
    Tap({0, 0});

    // None of these three presses may click: one is released off the button, one uses the right
    // button, and one is interrupted by the app going to the background.
    Point(Type::PointerDown, {0, 0});
    Point(Type::PointerUp, {200, 0});
    Point(Type::PointerDown, {0, 0}, MouseButton::Right);
    Point(Type::PointerUp, {0, 0}, MouseButton::Right);
    Point(Type::PointerDown, {0, 0});
    app.Post({Type::Background});
    app.Post({Type::Foreground});
    Point(Type::PointerUp, {0, 0});
    // A disabled button still covers the one below, so this tap reaches neither. Once it is
    // inactive, the next tap gets through to "under".
    over.SetInteractable(false);
    Tap({0, 0});

    over.GetNode().SetActive(false);
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("over", "under"));
}

TEST_F(InputTest, WhatIsClippedAwayCannotBeTapped) {
    AddButton(Canvas().AddChild("view").SetSize(40, 40).SetClipping(true), "button");
    // The view reaches 20 units from the centre and the button 50, so a tap at 40 hits the part
    // that is clipped away.
    Tap({40, 0});
    Tap({10, 0});
    EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(InputTest, AToggleOfAGroupSwitchesTheOthersOff) {
    auto& left = Canvas().AddChild("left").SetSize(50, 50).Add<Toggle>();
    auto& right = Canvas().AddChild("right").SetSize(50, 50).SetLocalPosition(100, 0).Add<Toggle>();
    left.SetGroup(Canvas());
    right.SetGroup(Canvas());
    Tap({0, 0});
    Tap({100, 0});
    // A second tap on the toggle that is on must not switch it off.
    Tap({100, 0});
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
}

}  // namespace
}  // namespace engine
