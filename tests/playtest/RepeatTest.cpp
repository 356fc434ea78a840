// What holds when the same play is repeated.

#include "engine/Scene.h"
#include "playtest/Bot.h"
#include "support/BoardTest.h"
#include "support/MixedStage.h"
#include "support/TempDir.h"

namespace {

using namespace playtest;

TEST(Repeating, AWholeStageGoesTheSameWayWithAndWithoutScreenshots) {
    const TempDir folder;
    const auto play = [&](std::uint64_t seed, bool takesShots) {
        Driver game({.seed = seed, .screenSize = {135, 240}});
        game.StartStage(MixedStage());
        Bot bot(game, 1);
        for (int turn = 0; turn < 8; ++turn) {
            const Move move = bot.Choose(BoardView::OfRunningStage());
            if (move.isLeap) break;
            game.Swap(PointOf(move.from).x, PointOf(move.from).y, PointOf(move.to).x, PointOf(move.to).y);
            game.Frames(30);
            if (takesShots) game.Screenshot(folder / "shot.png");
            game.Settle();
        }
        bot.PlayUntilDecided();
        return game.State();
    };
    const std::string state = play(7, false);
    EXPECT_EQ(play(7, true), state);
    EXPECT_NE(play(8, false), state);
}

using WarmPools = BoardTest;

TEST_F(WarmPools, ServeAWholeCascade) {
    const auto nodesMadeByCascade = [&] {
        Start(WithoutRefill({"G O B Y", "R R- B R", "G Y O P", "G P Y O"}));
        const int before = engine::CurrentScene().NodesCreated();
        Swap({3, 1}, {2, 1});
        EXPECT_TRUE(game.RunUntil([] { return Match().ComboCnt > 2; }, 5)) << "no second wave";
        FinishTurn();
        return engine::CurrentScene().NodesCreated() - before;
    };
    EXPECT_GT(nodesMadeByCascade(), 0);
    EXPECT_EQ(nodesMadeByCascade(), 0);
}

}  // namespace
