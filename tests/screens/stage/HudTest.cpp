/*
 * Checks the display around the board: its layout on several screen sizes, the move, score and
 * goal counters, the floating texts and the icons that fly to the goals. Most tests start a stage,
 * call a display method or make a real move, and then step frame by frame to watch the animation.
 * Since the same display serves one stage after another, several tests start a stage again and
 * check that nothing of the earlier one is left. Expected durations are counted in frames, so
 * changing an animation's length can break them.
 */
#include "support/HudTest.h"

#include "abilities/effects/ComboText.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/widgets/ArchedText.h"
#include "screens/stage/GetMissionItem.h"
#include "screens/stage/GoalItem.h"

namespace {

using testing::ElementsAre;

/// The pixels that a canvas node's rectangle covers.
Rect PixelsOf(const Node& node) {
    // The product works from the right: the node's own space, then the world, then pixels of the
    // UI camera. Bounds turns the result into a box that can be compared with the board.
    return (engine::CurrentScene().UiCamera().Projection() * node.LocalToWorld()).Bounds(node.LocalRect());
}

TEST_F(HudTest, NothingCoversAFullBoardOrTheBannerAdOnAnyScreen) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        game.Resize(size);
        Start(StageFromRows(Rows(9, "? ? ? ? ? ? ? ? ?")));
        // PixelOfCell gives centres, so half the step between diagonal neighbours is added on each
        // side to reach the board's outer edges. Cells 50 pixels apart would give 25.
        const Vec2 halfCell = (game.PixelOfCell(1, 1) - game.PixelOfCell(0, 0)) / 2.f;
        const Rect screen{Vec2(0), size};
        const Rect board{game.PixelOfCell(0, 0) - halfCell, game.PixelOfCell(8, 8) + halfCell};
        // The strip is 71 canvas units high and is scaled to pixels here. On a canvas twice as
        // high as the screen that would be 35.5 pixels.
        const Rect banner{Vec2(0), {size.x, 71 * size.y / engine::CurrentScene().Canvas().Size().y}};

        EXPECT_TRUE(screen.Contains(board.min) && screen.Contains(board.max));
        EXPECT_LT(game.PixelOf(*Hud().m_topPoint).y, board.min.y);
        EXPECT_GT(game.PixelOf(*Hud().m_bottomPoint).y, board.max.y);
        for (const char* name : {"Moves", "Goals", "Level", "Score", "Pause", "C_Item1", "C_Item3", "AdGift"}) {
            const Rect part = PixelsOf(*Hud().GetNode().Find(name));
            EXPECT_TRUE(screen.Contains(part.min) && screen.Contains(part.max)) << name;
            EXPECT_FALSE(part.Overlaps(board) || part.Overlaps(banner)) << name;
        }
    }
}

TEST_F(HudTest, TheFifthLastMoveBringsTheWarningWhichTheNextStageHasNot) {
    Stage stage = OneMove();
    // Six moves put the warning exactly one move away.
    stage.limit_Move = 6;
    Start(stage);
    const Text& label = *Hud().m_moveCountText;
    EXPECT_EQ(label.GetText(), "6");
    EXPECT_EQ(label.GetColor(), Hud().m_movesColor);

    MakeTheMove();
    ASSERT_TRUE(game.RunUntil([&] { return label.GetText() == "5"; }, 1));
    EXPECT_EQ(label.GetColor(), Hud().m_movesWarningColor);
    EXPECT_TRUE(game.Find("MoveWarning"));
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find("MoveWarning"); }, 3)) << "the banner never leaves";

    // The parent's scale and rotation are checked along with the colour, since a new stage must
    // start with the label at rest whatever the warning did to it.
    Start(stage);
    EXPECT_EQ(label.GetColor(), Hud().m_movesColor);
    EXPECT_EQ(label.GetNode().Parent()->LocalScale(), Vec2(1));
    EXPECT_EQ(label.GetNode().Parent()->LocalRotation(), 0);
}

TEST_F(HudTest, TheScoreCountsOnFromWhatIsShownAndLightsEachStarAtItsThreshold) {
    Stage stage = OneMove();
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 3000;
    stage.scoreStar3 = 7000;
    Start(stage);
    // Each IsActive adds 0 or 1, so the sum is the number of lit stars.
    const auto stars = [] { return Hud().m_star1->IsActive() + Hud().m_star2->IsActive() + Hud().m_star3->IsActive(); };

    Hud().ScoreUpdate(900);
    // After nine frames the bar is on its way to 900. A new total must carry on from there, so one
    // more frame has to show more; a count restarted from zero would show less.
    game.Frames(9);
    const float halfway = Hud().m_scoreBar->FillAmount();
    Hud().ScoreUpdate(999);
    game.Frames(1);
    EXPECT_GT(Hud().m_scoreBar->FillAmount(), halfway);

    // The totals sit around the thresholds: 2999 still lights one star, 3000 lights the second
    // because reaching the threshold is enough, and 1234567 is far past the third and fills the
    // bar to 1.
    const std::tuple<int, const char*, int> totals[] = {
        {999, "999", 0}, {2999, "2,999", 1}, {3000, "3,000", 2}, {1234567, "1,234,567", 3}};
    for (const auto& [total, shown, lit] : totals) {
        Hud().ScoreUpdate(total);
        game.Frames(20);
        EXPECT_EQ(Hud().m_scoreText->GetText(), shown);
        EXPECT_EQ(stars(), lit) << total;
    }
    EXPECT_EQ(Hud().m_scoreBar->FillAmount(), 1);

    // The new stage starts while the count to this total has had no frame to run, and the score
    // must still read 0.
    Hud().ScoreUpdate(2000000);
    Start(stage);
    EXPECT_EQ(Hud().m_scoreText->GetText(), "0");
    EXPECT_EQ(stars(), 0);
}

TEST_F(HudTest, AFloatingScoreStandsOnItsCellAndIsOpaqueAgainWhenReused) {
    Start(OneMove());
    for (const ColorType color : {ColorType::BLUE, ColorType::Rnd}) {
        Hud().ScoreText(60, Cell(1, 1).GetBoardPos(), color);
        const Node* score = game.Find("ScoreText");
        ASSERT_TRUE(score);
        EXPECT_LT(glm::distance(game.PixelOf(*score), game.PixelOfCell(1, 1)), 0.5f);
        // The comparison includes alpha, so a text reused after fading out has to be opaque again.
        // Blue takes entry 4 of the settings and Rnd entry 0.
        EXPECT_EQ(score->Get<Text>()->GetColor(), Hud().m_ScoreTextSetting[color == ColorType::BLUE ? 4 : 0].color);
        game.Frames(170);
        EXPECT_FALSE(game.Find("ScoreText"));
    }
}

TEST_F(HudTest, CombosFromFourOnArePraised) {
    Start(OneMove());
    // A combo of 3 is refused, and 4, 8 and 12 then show captions 0, 4 and 5.
    EXPECT_FALSE(Hud().SetComboText(3));
    for (const auto& [combo, caption] : {std::pair(4, 0), {8, 4}, {12, 5}}) {
        EXPECT_TRUE(Hud().SetComboText(combo));
        EXPECT_TRUE(game.Find("ComboText")->Get<ComboText>()->text_ArchedText[caption]->IsRunning()) << combo;
        game.Frames(85);
        EXPECT_FALSE(game.Find("ComboText"));
    }
}

TEST_F(HudTest, EveryGoalHasItsIcon) {
    for (int kind = 1; kind <= 40; ++kind) {
        EXPECT_TRUE(engine::FindSprite(GoalItem::GetMissionSpriteName(MissionKind{kind}))) << kind;
    }
    // Kinds just outside the range of 1 to 40 give an empty name.
    for (const int kind : {-1, 0, 41}) EXPECT_EQ(GoalItem::GetMissionSpriteName(MissionKind{kind}), "");
}

TEST_F(HudTest, AGoalCountsDownAsItsIconsLandOneAfterAnother) {
    Stage stage = OneMove();
    // This goal comes after the one that the stage already has, so it appears in slot 1, and slot
    // 2 stays unused.
    stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 3});
    Start(stage);
    const GoalItem& slot = *Hud().m_listGoalItem[1];
    EXPECT_FALSE(Hud().m_listGoalItem[2]->IsRunning());

    MakeTheMove();
    // The rules finish the goal before the display does: nothing is left to collect, yet the slot
    // still reads 3 until the icons arrive.
    ASSERT_TRUE(game.RunUntil([] { return GoalsLeft()[1] == 0; }, 2));
    std::vector<std::string> shown;
    // The slot is read on each of 60 frames and only changes are kept. This proves that no number
    // is skipped and that the tick replaces the 1 without a 0 in between.
    for (int step = 0; step < 60; ++step, game.Frames(1)) {
        const std::string now = slot.m_check->IsRunning() ? "tick" : slot.m_count->GetText();
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "tick"));
    EXPECT_FALSE(slot.m_count->IsRunning());
    EXPECT_FALSE(game.Find("GetMissionItem"));
}

TEST_F(HudTest, FlightsTakeTheirTimeAndEndOnTheSlot) {
    Start(OneMove());
    const Vec3 from = Cell(0, 0).GetBoardPos();
    bool hasLanded = false;
    const Action land = [&] { hasLanded = true; };
    const auto stepsOf = [&](Routine flight) {
        hasLanded = false;
        // The routine has to create its icon as soon as it is started, because the next line looks
        // it up before any frame has passed. That is also why the count of steps begins at 1.
        Missions().StartRoutine(std::move(flight));
        const Image& icon = *game.Find("GetMissionItem")->Get<GetMissionItem>()->m_image;
        EXPECT_TRUE(icon.GetSprite());
        int steps = 1;
        Vec2 last{};
        // The position is read before each frame, so the last one kept is from just before the
        // landing and must be within 40 pixels of the slot. The limit of 300 ends the loop if the
        // flight never lands.
        for (; !hasLanded && steps < 300; ++steps, game.Frames(1)) last = game.PixelOf(icon.GetNode());
        EXPECT_LT(glm::distance(last, game.PixelOf(Hud().m_listGoalItem[0]->GetNode())), 40);
        return steps;
    };
    EXPECT_EQ(stepsOf(Hud().GetMissionItemAnim(from, 0, MissionKind::Red, 0, false, land)), 36);
    // With the flag set, 42 frames come before the flight of 36, which makes 78.
    EXPECT_EQ(stepsOf(Hud().GetMissionItemAnim(from, 0, MissionKind::Parfait, 0, true, land)), 42 + 36);
    EXPECT_NEAR(stepsOf(Hud().GetMissionItemAnim_Stele(from, 0, MissionKind::Stele, 0, true, 2, land)), 48 + 43, 1);
}

TEST_F(HudTest, WhatWasUnderWayEndsWithItsStageAndCallsNobody) {
    Start(OneMove());
    // Handed to the flights and the added moves as their callback, so any call after the stage has
    // changed fails the test.
    const Action forbidden = [] { ADD_FAILURE() << "a call from the last stage"; };
    // On an owner that outlives the stage, so that only the display can end them.
    Component& owner = *GameManager::Instance();
    owner.StartRoutine(Hud().GetMissionItemAnim({}, 0, MissionKind::Red, 5, false, forbidden));
    owner.StartRoutine(Hud().GetMissionItemAnim({}, 0, MissionKind::Parfait, 0, true, forbidden));
    owner.StartRoutine(Hud().GetMissionItemAnim_Stele({}, 0, MissionKind::Stele, 0, true, 1, forbidden));
    Missions().StartRoutine(Hud().StageClearEvent());
    Hud().MovePlusAni(5, forbidden);
    game.Frames(5);

    GameManager::Instance()->GameStart(1);
    game.Frames(3);
    for (const char* name : {"GetMissionItem", "StageClear", "MovePlus"}) EXPECT_FALSE(game.Find(name)) << name;
    // The longest flight measured above takes about 91 frames, so 200 are enough for a routine
    // that survived to make its call.
    game.Frames(200);
}

}  // namespace
