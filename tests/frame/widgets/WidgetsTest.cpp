#include <gmock/gmock.h>

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/widgets/ButtonControl.h"
#include "frame/widgets/PropertyTweens.h"
#include "frame/widgets/SpriteAnimation.h"
#include "support/EngineTest.h"

namespace {

using Type = platform::Event::Type;

class WidgetsTest : public EngineTest {
protected:
    float ScaleAfter(int steps) {
        Step(steps);
        return node.LocalScale().x;
    }

    Node& node = Canvas().AddChild("widget").SetSize(100, 100);
};

TEST_F(WidgetsTest, AButtonGrowsUnderThePointerAndIsNeverLeftGrown) {
    auto& button = node.Add<Button>();
    node.Add<ButtonControl>();
    Point(Type::PointerMove, {0, 0});
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1.1f);
    Point(Type::PointerDown, {0, 0});
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1.05f);
    node.SetActive(false).SetActive(true);
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1);

    Point(Type::PointerUp, {200, 0});
    button.SetInteractable(false);
    Point(Type::PointerDown, {0, 0});
    EXPECT_FLOAT_EQ(ScaleAfter(12), 1);
}

TEST_F(WidgetsTest, AGreyedButtonGetsBackTheColoursOfTheFirstCall) {
    node.Add<Button>();
    auto& icon = node.AddChild("icon").Add<Image>();
    auto& control = node.Add<ButtonControl>();
    icon.SetColor(Color::Hex(0xff0000));
    control.BtnDisableSet(false);
    control.BtnDisableSet(false);
    EXPECT_EQ(icon.GetColor(), Color::Hex(0x757575));
    control.BtnDisableSet(true);
    EXPECT_EQ(icon.GetColor(), Color::Hex(0xff0000));
}

TEST_F(WidgetsTest, APulseWaitsWhileHiddenSurvivesThePoolAndResetsToTheOldScale) {
    auto& pulse = node.SetLocalScale(0.5f).Add<TweenScale>();
    pulse.m_to = Vec2(2);
    EXPECT_FLOAT_EQ(ScaleAfter(30), 2);
    node.SetActive(false);
    EXPECT_FLOAT_EQ(ScaleAfter(10), 2);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleAfter(15), 1.5f);

    node.SetActive(false).Recycle();
    node.SetActive(true);
    EXPECT_FLOAT_EQ(ScaleAfter(30), 2);
    pulse.ResetToBeginning();
    EXPECT_FLOAT_EQ(ScaleAfter(10), 0.5f);
}

TEST_F(WidgetsTest, ASpriteAnimationRunsOnceInEitherDirectionAndReportsItsEnd) {
    const Sprite sprites[3];
    auto& renderer = node.Add<SpriteRenderer>();
    auto& animation = node.Add<UI2DSpriteAnimationEx>();
    animation.frames = {&sprites[0], &sprites[1], &sprites[2]};
    animation.loop = false;
    const auto run = [&] {
        std::string shown;
        animation.Play([&] { shown += "."; });
        for (; animation.isPlaying(); Step()) shown += std::to_string(renderer.GetSprite() - sprites);
        return shown;
    };
    Step();
    EXPECT_EQ(run(), "000011112222.");
    EXPECT_EQ(run(), "000011112222.");
    animation.framerate = -20;
    EXPECT_EQ(run(), "222211110000.");
}

}  // namespace
