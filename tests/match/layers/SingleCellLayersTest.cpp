/*
 * Boards written as rows of text are played on and read back as text, to pin down how layers that
 * fill one cell react to matches, shots, hammer blows and warps. In a cell's text the piece comes
 * first and its layers follow, each after a plus sign. The usual path is Start, then Play or
 * Hammer, then ShownAt or Shown and GoalsLeft. Many boards hold "R R G R": swapping columns 3 and
 * 2 lines up three reds in columns 0 to 2 and leaves the G in column 3.
 */
#include "engine/draw/SpriteRenderer.h"
#include "frame/widgets/SpriteAnimation.h"
#include "match/layers/CreatorPanel.h"
#include "match/layers/EdgePanels.h"
#include "match/layers/IceCreamPanel.h"
#include "match/layers/LayerTest.h"
#include "match/layers/MagicColorPanel.h"
#include "match/layers/RingPanel.h"
#include "match/pieces/ItemManager.h"
#include "scenes/stage/BoardParts.h"

namespace {

using enum MissionKind;
using testing::AnyOf, testing::ElementsAre, testing::IsEmpty;

// The goal carries no count of its own. The tables below fit one that starts at what the board
// holds: "+Bread3" takes one hit and leaves 2.
MissionInfo GoalOf(MissionKind kind) {
    if (kind == Wafer) return {MissionType::Wafer, kind};
    return {kind == IceCream ? MissionType::IceCream : MissionType::OrderN, kind};
}

// The cell's text before and after one match, with what the first goal then has left. A goal of
// None starts the stage without one.
struct Hit {
    std::string before;
    std::string after;
    MissionKind goal;
    int left;
};

// The tested cell (1, 1) lies right under the middle of the match in row 0, so it is hit from
// beside and is not matched itself. A bottle on top shields bread, ice cream and a cracker, which
// keep their hits, but not an ice cage, which goes while the bottle stays. Cracker1 breaks beside
// the reds and Cracker4 does not, as its number is a colour.
TEST_F(LayerTest, AMatchBesideALayerHitsOnlyThoseThatReactToIt) {
    for (const Hit& hit : std::vector<Hit>{
             {"+Bread3", "+Bread_Block2", Bread, 2},
             {"+Bread", "_", Bread, 0},
             {"+IceCream_Block2", "+IceCream_Block", IceCream, 1},
             {"+IceCream_Creator", "+IceCream_Creator", MissionKind::None, 999},
             {"+S_Tree3", "+S_Tree2", S_Tree, 2},
             {"B+Ice_Cage2", "B+Ice_Cage", IceCage, 1},
             {"B+Ice_Cage", "B", IceCage, 0},
             {"+Cracker1", "_", Cracker, 0},
             {"+Cracker4", "+Cracker4", Cracker, 1},
             {"B+Lolly", "B+Lolly_Cage", LollyCage, 1},
             {"B+Wafer", "B+Wafer_floor", Wafer, 1},
             {"B+Bottle", "B+Bottle_Cage", Bottle, 1},
             {"+Bread+Bottle", "+Bread_Block+Bottle_Cage", Bread, 1},
             {"+IceCream_Block+Bottle", "+IceCream_Block+Bottle_Cage", IceCream, 1},
             {"+Cracker1+Bottle", "+Cracker+Bottle_Cage", Cracker, 1},
             {"B+Ice_Cage+Bottle", "B+Bottle_Cage", IceCage, 0},
         }) {
        SCOPED_TRACE(hit.before);
        // None has to become nullopt here, because GoalOf would turn it into an OrderN goal.
        Start(Small({"R R G R", "# " + hit.before + " # #"},
                    hit.goal == MissionKind::None ? std::nullopt : std::optional(GoalOf(hit.goal))));
        Play({3, 0}, {2, 0});
        EXPECT_EQ(ShownAt(1, 1), hit.after);
        EXPECT_EQ(GoalsLeft().front(), hit.left);
    }
}

// Here the tested cell (1, 0) is part of the match. A wafer loses a hit together with the piece on
// it, while a lolly takes the hit in the piece's stead: "R+Wafer+Lolly" keeps both its R and its
// wafer. Jam is passed over, so the wafer listed with it goes and the jam stays.
TEST_F(LayerTest, AMatchOnALayerHitsTheTopOneButJam) {
    for (const Hit& hit : std::vector<Hit>{
             {"R+Wafer2", "+Wafer_floor", Wafer, 1},
             {"R+Wafer+Jam", "+Jam", Wafer, 0},
             {"R+Lolly2", "R+Lolly_Cage", LollyCage, 1},
             {"R+Wafer+Lolly", "R+Wafer_floor", LollyCage, 0},
             {"R+MagicColor", "+MagicColor", MissionKind::None, 999},
         }) {
        SCOPED_TRACE(hit.before);
        Start(Small({"R " + hit.before + " G R"},
                    hit.goal == MissionKind::None ? std::nullopt : std::optional(GoalOf(hit.goal))));
        Play({3, 0}, {2, 0});
        EXPECT_EQ(ShownAt(1, 0), hit.after);
        EXPECT_EQ(GoalsLeft().front(), hit.left);
    }
}

// R| takes part in the match and shoots down column 0. The bottle neither breaks nor stops the
// shot, since the bread below it still goes from 2 to 1.
TEST_F(LayerTest, ALineShotBreaksACrackerOfAnyColourButNoBottle) {
    Start(Small({"R| R G R", "+Cracker3 # # #", "Y+Bottle # # #", "+Bread2 # # #"}));
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown(), (Rows{"_ _ _ G", "_ # # #", "Y+Bottle_Cage # # #", "+Bread_Block # # #"}));
}

TEST_F(LayerTest, ThePictureShowsTheHitsLeftAndTheGoalCountsEachOnDisplay) {
    Start(Small({"+Bread3"}, GoalOf(Bread)));
    for (const char* sprite : {"panel_bread_03", "panel_bread_02", "panel_bread_01"}) {
        EXPECT_EQ(Cell(0, 0).m_listPanel.at(0)->m_SpriteRender->GetSprite(), engine::GetSprite(sprite));
        Hammer(0, 0);
    }
    EXPECT_EQ(Shown(), Rows{"_"});
    // The count on display may trail the board, so it is waited for rather than read at once.
    EXPECT_TRUE(game.RunUntil([] { return Missions().List_MsInfo_UI.front().count == 0; }, 5));
}

// The counters are static and so outlive a stage. Breaking one of the two ice creams leaves 1,
// beside the creator's 1; the next Start has to bring both back to 0 although those layers were
// still on the board.
TEST_F(LayerTest, IceCreamIsCountedWhileItIsOnTheBoard) {
    Start(Small({"+IceCream_Block +IceCream_Block2 +IceCream_Creator"}));
    Hammer(0, 0);
    EXPECT_EQ(IceCreamPanel::m_Count, 1);
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 1);
    EXPECT_TRUE(IceCreamPanel::m_IceCreamBrust);

    Start(Small({"R"}));
    EXPECT_EQ(IceCreamPanel::m_Count + IceCreamCreatorPanel::m_Count, 0);
}

TEST_F(LayerTest, ARandomColourIsOneInPlay) {
    // A 7 asks for a random colour, not a fixed one. With the first two entries of appearColor
    // off, four colours remain.
    Stage stage = Small({"+Cracker7 +Cracker7 +Ring7 +Ring7"});
    stage.appearColor = {false, false, true, true, true, true};
    Start(stage);
    for (int x = 0; x < 4; ++x) {
        EXPECT_THAT(Cell(x, 0).GetPanel<ColoredPanel>()->m_Color,
                    AnyOf(ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE));
    }
}

TEST_F(LayerTest, ASurpriseTreeLeavesThePieceThatItsWeightsChoose) {
    for (const auto& [outcome, piece] : {std::pair{S_TreeItemType::Line_C, ItemType::Line_C},
                                         {S_TreeItemType::Rainbow, ItemType::Rainbow},
                                         {S_TreeItemType::Ghost, ItemType::Ghost}}) {
        Start(Small({"R R G R", "# +S_Tree # #"}));
        S_TreeData& table = *ItemManager::Instance()->m_S_TreeData;
        std::ranges::fill(table.List_Prob.front(), 0);
        // The one weight left equals the total, so a draw within the total can land on this
        // outcome alone. The two have to be changed together, or the draw would no longer fit the
        // weights.
        table.List_Prob.front()[static_cast<int>(outcome)] = table.total.front() = 3;
        Play({3, 0}, {2, 0});
        ASSERT_TRUE(Cell(1, 1).m_item);
        EXPECT_EQ(Cell(1, 1).m_item->m_ItemType, piece);
        // Compares two truth values: of the three pieces, just Line_C has a colour.
        EXPECT_EQ(Cell(1, 1).m_item->m_Color == ColorType::None, piece != ItemType::Line_C);
        EXPECT_THAT(Cell(1, 1).m_listPanel, IsEmpty());
    }
}

// The mystery piece is matched as a red at (0, 0). What it leaves may be a layer without a piece,
// as with the bread, or a red piece inside a cage.
TEST_F(LayerTest, AMysteryPieceMayLeaveALayer) {
    for (const auto& [outcome, left] : {std::pair{MysteryItemType::Bread4, "+Bread_Block4"},
                                        {MysteryItemType::Bomb_Ice, "R*+Ice_Cage"},
                                        {MysteryItemType::Normal_Lolly, "R+Lolly_Cage"}}) {
        const Stage stage = Small({"R:Mystery R G R"});
        Start(stage);
        MysteryData& table = *ItemManager::Instance()->m_MysteryData;
        // The stage's own setting picks the row of weights, so the row that is changed has to be
        // the one this stage draws from.
        const auto row = static_cast<std::size_t>(stage.Mystery_SettingType);
        std::ranges::fill(table.List_Prob[row], 0);
        table.List_Prob[row][static_cast<int>(outcome)] = table.total[row] = 1;
        Play({3, 0}, {2, 0});
        EXPECT_EQ(ShownAt(0, 0), left);
    }
}

// After the match in row 1, the B, Y and B* of row 0 are the pieces above the three rings of
// colour 4. The B is drawn in and comes out as a line piece of either direction; Y has another
// colour and B* is already special. The used ring has to clear IsRingBoard and leave the shared
// list, which drops from 3 to 2.
TEST_F(LayerTest, ARingTurnsOnlyAPlainPieceOfItsColourIntoALinePiece) {
    Start(Small({"B Y B* #", "R R G R", "+Ring4 +Ring4 +Ring4 #"}));
    Play({3, 1}, {2, 1});
    EXPECT_THAT(ShownAt(0, 2), AnyOf("B-", "B|"));
    EXPECT_EQ(ShownAt(1, 2), "+Ring4");
    EXPECT_EQ(ShownAt(2, 2), "+Ring4");
    EXPECT_FALSE(Cell(0, 2).IsRingBoard);
    EXPECT_EQ(Board::ListRingPanel.size(), 2u);
}

// The Y stays where it was, so the green line piece comes from the ring's own colour 3 and not
// from the piece above it.
TEST_F(LayerTest, TheHammerTurnsARingWithoutDrawingAPieceIn) {
    Start(Small({"Y", "+Ring3"}));
    Hammer(0, 1);
    EXPECT_THAT(Shown(), ElementsAre("Y", AnyOf("G-", "G|")));
    EXPECT_THAT(Board::ListRingPanel, IsEmpty());
}

// The letter after the slash names the side from which pieces enter a cell: with /D the creator
// sits below and fills upwards, turned by 180 degrees. Without a letter they come from above, at 0
// degrees. The farthest cell has to be filled, while the creator's own cell stays without a piece.
TEST_F(LayerTest, ACreatorFillsTheCellsThatFallFromItAndFacesThem) {
    struct Case {
        Rows rows;
        Point creator;
        Point far;
        float degrees;
    };
    for (const Case& c : std::vector<Case>{
             {{"+Creator_Food", "_", "_"}, {0, 0}, {0, 2}, 0},
             {{"_/D", "_/D", "+Creator_Key/D"}, {0, 2}, {0, 0}, 180},
             {{"+Creator_Sprial _/L _/L"}, {0, 0}, {2, 0}, 90},
             {{"_/R _/R +Creator_Key_Food/R"}, {2, 0}, {0, 0}, -90},
         }) {
        SCOPED_TRACE(c.degrees);
        Start(Small(c.rows));
        ExpectSoundBoard();
        const Board& creator = Cell(c.creator.x, c.creator.y);
        EXPECT_TRUE(Cell(c.far.x, c.far.y).m_item);
        EXPECT_FALSE(creator.m_item);
        EXPECT_EQ(creator.m_listPanel.at(0)->m_SpriteRender->GetNode().LocalRotation(), c.degrees);
    }
}

// The number after the equals sign pairs the two ends. Once the R on the exit is matched, B*
// passes from (0, 1) to (0, 3) across the # cell and is still a bomb, and the Y drops into its
// place.
TEST_F(LayerTest, AWarpCarriesPiecesAcrossTheBoardAsTheyAre) {
    Start(Small({"Y # # #", "B*+Warp_In=1 # # #", "# # # #", "R+Warp_Out=1 R G R"}));
    Play({3, 3}, {2, 3});
    EXPECT_EQ(Shown(), (Rows{"_ # # #", "Y # # #", "# # # #", "B* _ _ G"}));
}

// Both ends answer the callback once, with true, yet Defence stays at -1, so a hit does not use a
// warp up.
TEST_F(LayerTest, AWarpTakesADirectHitAndKeepsItsDefence) {
    Start(Small({"Y # # #", "B*+Warp_In=1 # # #", "# # # #", "R+Warp_Out=1 R G R"}));
    for (Panel* warp : {Cell(0, 1).m_warpInPanel, Cell(0, 3).m_warpOutPanel}) {
        std::vector<bool> answers;
        warp->Brust(nullptr, [&answers](bool hit, Panel*) { answers.push_back(hit); });
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_EQ(warp->Defence, -1);
    }
}

TEST_F(LayerTest, AFoodExitPlaysItsFramesOnceOrElsePulses) {
    Start(Small({"R+FoodArrive"}));
    auto& exit = dynamic_cast<FoodArvPanel&>(*Board::ListFoodArvPanel.at(0));
    Node& picture = exit.m_SpriteRender->GetNode();
    exit.PlaySpriteAni();
    EXPECT_TRUE(game.RunUntil([&picture] { return picture.LocalScale().x > 1.2f; }, 1));
    // Lets the pulse run out, as the picture's scale is expected to be 1 at the end.
    game.Frames(60);

    SpriteRenderer& frame = board_parts::AddPicture(exit.GetNode(), "Frames");
    auto& animation = frame.GetNode().Add<UI2DSpriteAnimationEx>();
    animation.frames = {engine::GetSprite("panel_food_exit"), engine::GetSprite("panel_bear_start")};
    exit.m_SpriteAnim = &animation;
    game.Frames(1);
    // Init begins a new use of the same panel: it has to stop the animation and empty the sprite
    // that the frame before may have set.
    exit.Init(&Cell(0, 0), PanelType::FoodArrive, 1, 0, "");
    EXPECT_FALSE(animation.isPlaying()) << "a new use begins at rest";
    EXPECT_EQ(frame.GetSprite(), nullptr);

    exit.PlaySpriteAni();
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_TRUE(game.RunUntil([&animation] { return !animation.isPlaying(); }, 1));
    EXPECT_EQ(frame.GetSprite(), nullptr) << "the last frame does not stay";
    EXPECT_EQ(picture.LocalScale().x, 1);
}

TEST_F(LayerTest, ACreatorAndAMagicCellGoWithoutTheirMaskHandleAndShine) {
    // Static, because the list below stores the addresses of both templates and outlives this
    // function.
    static const Template creator{"Bare creator", [](Node& node) {
                                      auto& layer = node.Add<CreatorPanel>();
                                      layer.m_SpriteRender = &board_parts::AddPicture(node, "Picture");
                                      layer.ItemExist = layer.ItemDrop = layer.ItemMatch = layer.ItemSwitch = false;
                                      layer.ItemBrust = layer.PanelBrust = layer.PanelDestroy = false;
                                  }};
    static const Template magic{
        "Bare magic cell",
        [](Node& node) { node.Add<MagicColorPanel>().m_SpriteRender = &board_parts::AddPicture(node, "Picture"); }};
    auto& rows = PanelManager::Instance()->List_Panel;
    // They go in at the front, so that a search from the start meets the bare templates before
    // those already listed.
    rows.insert(rows.begin(), {{PanelType::Creator_Food, &creator}, {PanelType::MagicColor, &magic}});

    Start(Small({"+Creator_Food R+MagicColor", "_ #", "_ #"}));
    EXPECT_TRUE(Cell(0, 1).m_item && Cell(0, 2).m_item);
    // This swap lies far from the tested cells and serves as a move, after which the magic cell
    // has to have recoloured its R.
    Play({8, 0}, {7, 0});
    EXPECT_NE(Cell(1, 0).m_item->m_Color, ColorType::RED);
}

// The swap lines up four reds in row 0, which earns a line piece. Cell (0, 0) is marked for it but
// still holds its R under the cage, so the piece has to appear on another cell, and no
// m_NextItemType may stay pending on the caged one.
TEST_F(LayerTest, ASpecialPieceThatIsDueOnACagedCellAppearsBesideIt) {
    Start(Small({"R+lolly R G R", "B Y R P"}));
    Cell(0, 0).IsMatchingCheck = true;  // as after a hit on its cage
    Play({2, 1}, {2, 0});
    EXPECT_EQ(Cell(0, 0).m_NextItemType, ItemType::None);
    EXPECT_THAT(Picture(), testing::Contains(testing::HasSubstr("R|")));
}

TEST_F(LayerTest, EachCreatorGivesOutItsOwnKindsInTurnAndThenPlainPieces) {
    using enum ItemType;
    // Spiral and TimeBomb are ItemType values here, as the using enum inside this test hides the
    // MissionKind names spelled the same.
    const std::pair<const char*, std::vector<ItemType>> creators[] = {
        {"Creator_Food", {Misson_Food1, Normal}},
        {"Creator_Sprial", {Spiral, Normal}},
        {"Creator_TimeBomb", {TimeBomb, Normal}},
        {"Creator_Food_Sprial", {Misson_Food1, Spiral, Normal}},
        {"Creator_Food_TimeBomb", {Misson_Food1, TimeBomb, Normal}},
        {"Creator_Sprial_TimeBomb", {Spiral, TimeBomb, Normal}},
        {"Creator_Key", {Key, Normal}},
        {"Creator_Key_Food", {Key, Misson_Food1, Normal}},
        {"Creator_Key_TimeBomb", {Key, TimeBomb, Normal}},
    };
    for (const auto& [creator, kinds] : creators) {
        SCOPED_TRACE(creator);
        // One of each family may be on the board; a bottle is there for keys to open.
        Stage stage = Small({std::string("+") + creator + " # Y+Bottle", "_ # #", "_ # #", "_ # #", "_ # #"},
                            MissionInfo{MissionType::Food, MissionKind::StrawberryCake, 9});
        stage.isFoodMission = true;
        stage.food_MaxExist = stage.food_SpawnCnt = 1;
        stage.Spiral_MaxExist = stage.Spiral_SpawnCnt = stage.TimeBomb_MaxExist = stage.TimeBomb_SpawnCnt = 1;
        stage.Key_MaxExist = stage.Key_SpawnCnt = 1;
        Start(stage);
        std::vector<ItemType> givenOut;  // the first falls furthest
        for (int y = 4; y >= 1; --y) givenOut.push_back(Cell(0, y).m_item->m_ItemType);
        std::vector<ItemType> expected = kinds;
        // Four cells lie under the creator, so the list is padded to match: {Key, Normal} becomes
        // one Key and three Normal.
        expected.resize(4, Normal);
        EXPECT_EQ(givenOut, expected);
    }
}

}  // namespace
