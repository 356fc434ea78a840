/*
 * Checks how jam spreads, through a match or along a line piece's shot, and how each jam tile is
 * drawn to join its neighbours. The spreading tests play one swap and compare the board, while the
 * drawing tests turn the shown sprite, its rotation and its corner pieces into a short text
 * through TileAt.
 */
#include "engine/draw/SpriteRenderer.h"
#include "match/layers/JamPanel.h"
#include "match/layers/LayerTest.h"

namespace {

const MissionInfo kJamGoal{MissionType::Jam, MissionKind::Jam};

class JamTest : public LayerTest {
protected:
    /// The tile, its rotation, and the inner corners that show, numbered clockwise from the top left.
    static std::string TileAt(int x, int y) {
        const JamPanel& jam = *Cell(x, y).GetPanel<JamPanel>();
        const auto tile = std::ranges::find(jam.List_Sprite, jam.m_SpriteRender->GetSprite()) - jam.List_Sprite.begin();
        // The sprite's position in List_Sprite picks the name, so these names must keep that
        // list's order.
        std::string text = Rows{"lone", "end", "corner", "straight", "tee", "cross"}.at(tile) + " " +
                           std::to_string(static_cast<int>(jam.m_SpriteRender->GetNode().LocalRotation()));
        for (int i = 0; i < 4; ++i) text += jam.List_SpriteEdge[i]->IsActive() ? " " + std::to_string(i) : "";
        return text;
    }
};

TEST_F(JamTest, AMatchCarriesItToItsOtherCellsAndEachCountsOnce) {
    Start(Small({"R+Jam R G+Stele_Hide2 R"}, kJamGoal));
    // Only the cell at column 1 gains jam: column 0 had it already, and the Stele_Hide at column 2
    // keeps it out. The goal therefore drops by one for three burst cells.
    const int open = GoalsLeft().front();
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Shown(), Rows{"+Jam +Jam +Stele_Hide G"});
    EXPECT_EQ(GoalsLeft().front(), open - 1);
    EXPECT_EQ(TileAt(0, 0), "end -270");
    EXPECT_EQ(TileAt(1, 0), "end -90");
}

TEST_F(JamTest, AShotCarriesItPastFixedBlocksUntilABreakableOneStopsIt) {
    Start(Small({"R|+Jam R G R", "B # # #", "# # # #", "Y # # #", "+Bread5 # # #", "G # # #"}, kJamGoal));
    Play({3, 0}, {2, 0});
    // The bottom cell is emptied but gains no jam, so the shot itself goes on past the bread while
    // the jam stops there.
    EXPECT_EQ(Shown(),
              (Rows{"+Jam +Jam +Jam G", "+Jam # # #", "# # # #", "+Jam # # #", "+Bread_Block3 # # #", "_ # # #"}));
}

// In the expected text the first number is the rotation and the rest are corners. A corner shows
// where two neighbouring sides are joined but the cell diagonally between them has no jam: "jj.
// j.j jjj" lacks only the top right, which gives "cross 0 1".
TEST_F(JamTest, ItsTileJoinsUpWithTheJamAroundIt) {
    // The jam around the middle cell, row by row.
    for (const auto& [around, tile] : std::vector<std::pair<std::string, std::string>>{
             {"j.j ... j.j", "lone 0"},
             {"... ... .j.", "end 0"},
             {".j. ... ...", "end -180"},
             {".j. ... .j.", "straight 0"},
             {"... j.j ...", "straight -90"},
             {"... ..j .j.", "corner 0 2"},
             {"... j.. jj.", "corner -90"},
             {".j. j.. ...", "corner -180 0"},
             {".j. ..j ...", "corner -270 1"},
             {".j. ..j .jj", "tee 0 1"},
             {"... j.j .j.", "tee -90 2 3"},
             {".j. j.. .j.", "tee -180 0 3"},
             {".j. j.j ...", "tee -270 0 1"},
             {"jj. j.j jjj", "cross 0 1"},
             {"jjj j.j jjj", "cross 0"},
         }) {
        Start(Small({"_ _ _", "_ +Jam _", "_ _ _"}));
        // Each row takes four characters, the fourth being the space, so index 9 is column 1 of
        // row 2, just below the middle. The jam is added piece by piece with a frame between, so
        // the middle tile must keep up with each new neighbour.
        for (int i = 0; i < std::ssize(around); ++i) {
            if (around[i] == 'j') Cell(i % 4, i / 4).JamPanelCreate(0);
            game.Frames(1);
        }
        EXPECT_EQ(TileAt(1, 1), tile) << around;
    }
}

}  // namespace
