/*
 * Checks the bot that plays stages: the moves it chooses, the swaps it holds legal, how it uses a
 * full monster, and how whole trials run in worker processes. The board tests draw a stage as rows
 * of text, start it and compare the bot with the running game. The trials go through Play or
 * PlayAll, whose outcomes carry the ending, the moves used and any fault. The last tests crash
 * worker tasks on purpose and look at what is reported for each.
 */
#include <climits>
#include <csignal>

#include "match/pieces/JellyMon.h"
#include "playtest/Bot.h"
#include "playtest/Trials.h"
#include "playtest/Workers.h"
#include "support/BoardTest.h"
#include "support/MixedStage.h"

namespace {

using namespace playtest;
using testing::ElementsAre;
using testing::HasSubstr;

// Replaces all goals of the stage with one and sets the mission flags to match it, so that a flag
// left from the stage passed in cannot disagree with the goal. Types without a flag here, such as
// OrderN and Stele, leave all of them false.
Stage WithGoal(Stage stage, MissionInfo goal) {
    stage.missionInfo = {goal};
    stage.TimeBomb_FirstCount = 2;
    stage.isOrderSMission = goal.type == MissionType::OrderS;
    stage.isWaferMission = goal.type == MissionType::Wafer;
    stage.isFoodMission = goal.type == MissionType::Food;
    stage.isBearMission = goal.type == MissionType::Bear;
    stage.isJamMission = goal.type == MissionType::Jam;
    stage.isIceCreamMission = goal.type == MissionType::IceCream;
    return stage;
}

using BotTest = BoardTest;

TEST_F(BotTest, PicksTheMoveThatServesTheGoals) {
    using enum MissionKind;
    using Type = MissionType;
    // One board and goal, with the row in which the bot should swap: 0 for the match that serves
    // the goal, 4 for the match in the bottom row.
    struct Case {
        const char* what;
        Rows top;
        MissionInfo goal;
        int row;  ///< Of the swap.
    };
    // With nothing to gain above, it takes the match in the bottom row, which stirs up more pieces.
    const Case cases[] = {
        {"nothing", {"R R G R", "Y P O Y"}, {Type::OrderN, Green, 9}, 4},
        {"a colour", {"R R G R", "Y P O Y"}, {Type::OrderN, Red, 9}, 0},
        {"a wafer", {"R+wafer R G R", "Y P O Y"}, {Type::Wafer, Wafer, 0}, 0},
        {"bread beside", {"R R G R", "+bread P O Y"}, {Type::OrderN, Bread, 0}, 0},
        {"a cracker of the colour", {"R R G R", "+cracker1 P O Y"}, {Type::OrderN, Cracker, 0}, 0},
        {"a donut beside", {"R R G R", ":Donut P O Y"}, {Type::OrderN, Donut, 1}, 0},
        {"a spiral beside", {"R R G R", ":Spiral P O Y"}, {Type::OrderN, Spiral, 1}, 0},
        {"a lolly cage", {"R+lolly R G R", "Y P O Y"}, {Type::OrderN, LollyCage, 0}, 0},
        {"an ice cage beside", {"R R G R", "Y+ice_cage P O Y"}, {Type::OrderN, IceCage, 0}, 0},
        {"a surprise tree beside", {"R R G R", "+s_tree P O Y"}, {Type::OrderN, S_Tree, 0}, 0},
        {"ice cream beside", {"R R G R", "+icecream_block P O Y"}, {Type::IceCream, IceCream, 0}, 0},
        {"a stele's last cover", {"R+Stele1=0+Stele_Hide R+Stele1=0 G R", "Y P O Y"}, {Type::Stele, Stele, 1}, 0},
        {"jam", {"R+jam R G R", "Y P O Y"}, {Type::Jam, Jam, 0}, 0},
        {"a line that reaches it", {"R R| G R", "Y P+wafer O Y"}, {Type::Wafer, Wafer, 0}, 0},
        {"a line that does not", {"R R- G R", "Y P+wafer O Y"}, {Type::Wafer, Wafer, 0}, 4},
        {"a bear", {"R:JellyBear R G R", "Y P O Y"}, {Type::Bear, Bear, 1}, 0},
        {"a key", {"R:Key R G R", "Y P O Y+bottle"}, {Type::OrderN, Bottle, 0}, 0},
        {"a time bomb before a colour", {"R:TimeBomb R G R", "Y P O Y"}, {Type::OrderN, Blue, 9}, 0},
        {"a combination", {"R| Y- G R", "Y P O Y"}, {Type::OrderS, Line_Line, 1}, 0},
    };
    for (const Case& test : cases) {
        Rows rows = test.top;
        // These three rows are the same for every case. Swapping the last two pieces of "B B G B"
        // lines up three B in row 4, as the same swap in "R R G R" lines up three R in row 0. In
        // the two line cases the wafer lies in column 1 of row 1: the line piece marked | clears
        // down its column and reaches it, the one marked - clears along row 0 and does not.
        rows.insert(rows.end(), {"P O Y P", "O Y P O", "B B G B"});
        Start(WithGoal(StageFromRows(rows), test.goal));
        const Move move = Bot(game, 1).Choose(BoardView::OfRunningStage());
        // Both ends are checked, so a swap between row 0 and row 1 would fail too.
        EXPECT_EQ(PointOf(move.from).y, test.row) << test.what;
        EXPECT_EQ(PointOf(move.to).y, test.row) << test.what;
    }
}

TEST_F(BotTest, WeighsAGoalOfAnySize) {
    Start(WithGoal(StageFromRows({"R R G R", "Y P O Y", "P O Y P", "O Y P O", "B B G B"}),
                   {MissionType::OrderN, MissionKind::Red, 9}));
    BoardView view = BoardView::OfRunningStage();
    // Only the view is changed; the running stage keeps its goal of 9. Adding to this count or
    // multiplying it as an int would overflow, and the choice must still be the match in row 0.
    view.goals.front().count = INT_MAX;
    EXPECT_EQ(PointOf(Bot(game, 1).Choose(view).from).y, 0);
}

TEST_F(BotTest, BringsFoodDown) {
    // There is a match in either outer column, and the food stands above one of them.
    for (const int column : {0, 3}) {
        Rows rows = {"Y P O Y", "R O Y G", "R Y P G", "B R G B", "P+foodarrive O Y P+foodarrive"};
        // Each piece takes one letter and a space, so column 3 starts at character 6. The food
        // replaces the letter there.
        rows[0].replace(2 * column, 1, ":Misson_Food1");
        Start(WithGoal(StageFromRows(rows), {MissionType::Food, MissionKind::StrawberryCake, 1}));
        const Move move = Bot(game, 1).Choose(BoardView::OfRunningStage());
        // In row 3, swapping columns 0 and 1 brings an R under the two in column 0, and swapping
        // columns 2 and 3 brings a G under the two in column 3. Just one end of the swap lies in
        // the food's column, so either may match.
        EXPECT_TRUE(PointOf(move.from).x == column || PointOf(move.to).x == column) << column;
    }
}

TEST_F(BotTest, DropsAFullJellyMonsterOnTheGoalsWithoutSpendingAMove) {
    Stage stage = WithGoal(StageFromRows({"R R G R Y:JellyMon", "Y P O Y B", "P+wafer O Y P G", "O Y P+wafer O B"}),
                           {MissionType::Wafer, MissionKind::Wafer, 0});
    Start(stage);
    // The cast to a reference throws if the cell holds another piece, so a mistake in the rows
    // shows up here.
    auto& monster = dynamic_cast<JellyMon&>(*Cell(4, 0).m_item);
    while (!monster.m_IsFull()) monster.EatCount();
    Bot(game, 1).PlayUntilDecided();
    EXPECT_THAT(GoalsLeft(), ElementsAre(0));
    // The wafers are gone while no move has been spent, so the monster's leaps must have cleared
    // them for free.
    EXPECT_EQ(MovesLeft(), stage.limit_Move);
}

TEST_F(BotTest, LandsAMonsterThatABusyBoardLeftInItsHand) {
    Start(WithGoal(StageFromRows({"R R G R Y:JellyMon", "Y P O Y B", "P+wafer O Y P G"}),
                   {MissionType::Wafer, MissionKind::Wafer, 0}));
    auto& monster = dynamic_cast<JellyMon&>(*Cell(4, 0).m_item);
    while (!monster.m_IsFull()) monster.EatCount();
    // The tap picks the monster up, and the game then waits to be told where to drop it.
    game.Tap(4, 0);
    ASSERT_EQ(Match().m_TouchState, TouchState::JellyMonDrop);
    Cell(0, 1).Brust(false, 0, true, false);  // as a booster's hit would
    // The burst has to take the game out of its waiting step first, or the refusal below would not
    // be tested on a busy board.
    ASSERT_TRUE(game.RunUntil([] { return Match().m_StepType != StepType::Wait; }));

    Bot bot(game, 1);
    // Cells are numbered along the rows, nine to a row: 4 is column 4 of row 0, and 18 is 2 * 9 +
    // 0, column 0 of row 2.
    const Move leap{.from = 4, .to = 18, .isLeap = true};
    EXPECT_FALSE(bot.Make(leap)) << "the board is busy";
    game.Settle();
    // The same leap is accepted once the board has settled, although the monster was in hand since
    // before the burst.
    EXPECT_TRUE(bot.Make(leap));
    game.Settle();
    EXPECT_EQ(Cell(0, 2).m_item->m_ItemType, ItemType::JellyMon);
}

TEST_F(BotTest, KnowsExactlyTheSwapsThatTheGameLetsStand) {
    const Stage stage = WithoutRefill({"R R G @", "R B R Yf", "G R+lolly B* B+ice_", "B G G R"});
    Start(stage);
    const std::vector<Move> legal = LegalMoves(BoardView::OfRunningStage());
    // A 4 by 4 board has 12 swaps to the right and 12 downwards, and each i gives one of both. For
    // i = 7 they are (1, 2) with (2, 2), and (2, 1) with (2, 2).
    for (int i = 0; i < 12; ++i) {
        for (const auto& [from, to] : {std::pair{Point{i % 3, i / 3}, Point{i % 3 + 1, i / 3}},
                                       std::pair{Point{i / 3, i % 3}, Point{i / 3, i % 3 + 1}}}) {
            // Every swap is tried on a fresh board, since one that stands changes the pieces for
            // the next.
            Start(stage);
            Swap(from, to);
            FinishTurn();
            // The direction counts: a legal move is expected to start from the left or the upper
            // cell of its pair.
            const bool isListed = std::ranges::any_of(
                legal, [&](const Move& move) { return PointOf(move.from) == from && PointOf(move.to) == to; });
            // A swap that stands costs a move, and one that is turned back does not, so the move
            // counter tells what the game decided.
            EXPECT_EQ(isListed, MovesLeft() < stage.limit_Move) << from.x << from.y << " to " << to.x << to.y;
        }
    }
}

TEST_F(BotTest, ReportsABrokenInvariant) {
    Start(StageFromRows({"R R G R", "Y P O Y"}));
    // A piece at rest at half its size breaks a rule that is checked during play. The message has
    // to name the cell, here column 3 of row 1.
    Cell(3, 1).m_item->GetNode().SetLocalScale(0.5f);
    EXPECT_THAT([&] { Bot(game, 1).PlayUntilDecided(); }, testing::ThrowsMessage<Violation>(HasSubstr("cell 3 1")));
}

TEST(Trials, TheBotBeatsChanceAndPlaysAlikeInAnyProcess) {
    Stage stage = StageFromRows(Rows(6, "? ? ? ? ? ?"));
    stage.limit_Move = 8;
    std::vector<Trial> trials;
    for (const Bot::Style style : {Bot::Style::Greedy, Bot::Style::Random}) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            trials.push_back({.record = std::make_shared<Stage>(stage), .seed = seed, .style = style});
        }
    }
    std::map<Bot::Style, int> left;
    // The outcomes come back in the order of the trials: indices 0 to 4 are greedy with seeds 1 to
    // 5, and 5 to 9 are random with the same seeds.
    const std::vector<Outcome> outcomes = PlayAll(trials, 2, [&](const Trial& trial, const Outcome& outcome) {
        EXPECT_EQ(outcome.ending, Outcome::Ending::Lost) << outcome.fault;
        EXPECT_EQ(outcome.movesUsed, 8);
        left[trial.style] += outcome.goalsLeft.at(0);
    });
    // The sums are of what remains of the first goal over five games, so the smaller one is the
    // better play.
    EXPECT_LT(left[Bot::Style::Greedy], left[Bot::Style::Random]);
    // This is the greedy trial with seed 4, played again in the test's own process. Equal score
    // and frame count show that a trial does not depend on the process it runs in.
    const Outcome again = Play(trials[3]);
    EXPECT_EQ(again.score, outcomes[3].score);
    EXPECT_EQ(again.frames, outcomes[3].frames);
}

TEST(Trials, RandomPlayIsSoundAmongSpecialPiecesAndObstacles) {
    constexpr ItemType kSpecials[] = {ItemType::Butterfly, ItemType::Line_X,  ItemType::Line_Y, ItemType::Line_C,
                                      ItemType::Bomb,      ItemType::Rainbow, ItemType::Ghost};
    engine::Random random;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Stage specials = StageFromRows(Rows(MatchDefine::MaxY, "? ? ? ? ? ? ? ? ?"));
        specials.limit_Move = 5;
        for (int cell = 0; cell < MatchDefine::kCellCount; ++cell) {
            specials.items[cell] = random.Pick(kSpecials);
            // This relies on the order of ItemType: of the kinds picked above, the ones that take
            // no colour must come at or after Rainbow, and the coloured ones before it.
            if (specials.items[cell] >= ItemType::Rainbow) specials.colors[cell] = ColorType::None;
        }
        for (const Stage& stage : {specials, MixedStage()}) {
            const Outcome outcome =
                Play({.record = std::make_shared<Stage>(stage), .seed = seed, .style = Bot::Style::Random});
            EXPECT_FALSE(outcome.IsFault()) << "seed " << seed << ": " << outcome.fault;
        }
    }
}

TEST(BotPlays, StallWhenStillUndecidedAfterTheMostMoves) {
    Stage stage = StageFromRows(Rows(MatchDefine::MaxY, "? ? ? ? ? ? ? ? ?"));
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 999}};
    // After three moves the goal of 999 is out of reach and 17 of the 20 moves remain, so the game
    // is neither won nor lost, and mostMoves ends it.
    const Outcome outcome = Play({.record = std::make_shared<Stage>(stage), .mostMoves = 3});
    EXPECT_EQ(outcome.ending, Outcome::Ending::Stalled);
    EXPECT_EQ(outcome.movesUsed, 3);
    EXPECT_THAT(outcome.fault, HasSubstr("after 3 moves"));
}

TEST(Workers, ACrashSpoilsOnlyItsOwnTask) {
    std::vector<std::string> results;
    const auto task = [](std::size_t number) {
        // SIGKILL cannot be caught, so the worker dies without a word. The tasks after it must
        // still be done, and the results must come in the order of their numbers although two
        // workers share them.
        if (number == 1) std::raise(SIGKILL);
        return std::to_string(number);
    };
    RunInWorkers(4, 2, task,
                 [&](const WorkResult& result) { results.push_back(result.isDone ? result.text : "lost"); });
    EXPECT_THAT(results, ElementsAre("0", "lost", "2", "3"));
}

TEST(Workers, ACrashIsToldByTheReportOfItsOwnTask) {
    std::vector<std::string> results;
    const auto task = [](std::size_t number) {
        // With a single worker both tasks write to the same error stream. This line belongs to
        // task 0, which succeeds, so it must not be taken as the reason for the crash of task 1.
        if (number == 0) std::fputs("../Board.cpp:7:3: runtime error: in the task before\n", stderr);
        if (number == 1) {
            std::fputs("==412==ERROR: AddressSanitizer: stack-overflow on address 0x7ffd (pc 0x7f2b)\n", stderr);
            // _Exit skips the usual clean-up, but stderr is unbuffered, so the line above is
            // already out. The report keeps its middle part, dropping the process number in front
            // and everything from the address on, and adds the exit code.
            std::_Exit(1);
        }
        return std::to_string(number);
    };
    RunInWorkers(2, 1, task, [&](const WorkResult& result) { results.push_back(result.text); });
    EXPECT_THAT(results, ElementsAre("0", "crashed with exit code 1: ERROR: AddressSanitizer: stack-overflow"));
}

}  // namespace
