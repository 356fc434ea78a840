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
        // A quarter of 540 by 960 each way, which keeps the proportions.
        Driver game({.seed = seed, .screenSize = {135, 240}});
        game.StartStage(MixedStage());
        Bot bot(game, 1);
        for (int turn = 0; turn < 8; ++turn) {
            const Move move = bot.Choose(BoardView::OfRunningStage());
            // The bot plays the rest of the stage from here.
            if (move.isLeap) break;
            game.Swap(PointOf(move.from).x, PointOf(move.from).y, PointOf(move.to).x, PointOf(move.to).y);
            // The picture is taken 30 frames after the swap, before the board is settled.
            game.Frames(30);
            if (takesShots) game.Screenshot(folder / "shot.png");
            game.Settle();
        }
        bot.PlayUntilDecided();
        return game.State();
    };
    const std::string state = play(7, false);
    EXPECT_EQ(play(7, true), state);
    // Another seed must end differently, or the equality above would prove nothing.
    EXPECT_NE(play(8, false), state);
}

// A game closed in the middle of a move, with pieces sliding, bursting or in the air, leaves nothing behind for the
// next one in the same process: what it put in statics is put back when its scene unloads.
TEST(Repeating, AStageGoesTheSameWayAfterAGameLeftInTheMiddleOfAMove) {
    const auto play = [] {
        Driver game({.seed = 3, .screenSize = {135, 240}});
        game.StartStage(MixedStage());
        Bot(game, 1).PlayUntilDecided();
        return game.State();
    };
    const std::string first = play();
    for (const int frames : {1, 12, 40}) {
        {
            // The inner scope closes this game in the middle of its fourth move, before play()
            // starts the next one.
            Driver left({.seed = 5, .screenSize = {135, 240}});
            left.StartStage(MixedStage());
            Bot bot(left, 2);
            for (int move = 0; move < 3; ++move) {
                ASSERT_TRUE(bot.PlayMove());
                left.Settle();
            }
            ASSERT_TRUE(bot.PlayMove());
            left.Frames(frames);
            // If the move were already over, the case would test nothing.
            ASSERT_FALSE(Driver::IsBoardWaiting()) << "the move is over after " << frames << " frames";
        }
        EXPECT_EQ(play(), first) << "after a game left " << frames << " frames into a move";
    }
}

using WarmPools = BoardTest;

TEST_F(WarmPools, ServeAWholeCascade) {
    const auto nodesMadeByCascade = [&] {
        // Moving the R of row 1 one cell left lines up three. When they burst, the G at the top of
        // column 0 drops onto the two G below it and starts the second wave.
        Start(WithoutRefill({"G O B Y", "R R- B R", "G Y O P", "G P Y O"}));
        // Counted after the start, so that nodes made for the board itself are left out.
        const int before = engine::CurrentScene().NodesCreated();
        Swap({3, 1}, {2, 1});
        EXPECT_TRUE(game.RunUntil([] { return Match().ComboCnt > 2; }, 5)) << "no second wave";
        FinishTurn();
        return engine::CurrentScene().NodesCreated() - before;
    };
    EXPECT_GT(nodesMadeByCascade(), 0);
    // The second round runs in the same game and must get by with the nodes that the first one
    // made.
    EXPECT_EQ(nodesMadeByCascade(), 0);
}

}  // namespace
