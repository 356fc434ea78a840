/*
 * Paints on the editor's board with the mouse and compares the layers, pieces and texts that
 * result. The first tests hold the palette against the enums and the game's own models; the others
 * select a group, drag over cells and read the edited stage. Every test gets a fresh folder and
 * editor from the fixture, and those that need a certain board open the editor again on a stage of
 * their own.
 */
#include <set>

#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorTest.h"
#include "engine/ui/Image.h"
#include "match/StageValidation.h"
#include "match/layers/ColoredPanel.h"
#include "match/layers/PanelManager.h"

namespace {

using enum PanelType;
using enum ConveyerBeltDir;
using enum ConveyerBeltType;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Painting : public EditorTest {
protected:
    // No stage file has been written yet, so the tests begin on the board that the editor makes
    // without one.
    Painting() { Open(); }

    static std::pair<ItemType, ColorType> PieceOf(int cell) { return {Edited().items[cell], Edited().colors[cell]}; }
    // What a cell holds after a piece or a blocking layer has been erased, as opposed to no piece
    // at all.
    static constexpr std::pair kPlain{ItemType::Normal, ColorType::Rnd};
    static constexpr std::pair kNoPiece{ItemType::None, ColorType::None};
};

TEST_F(Painting, ThePaletteHasEveryKindAndEveryEntryCanBeReachedAndPainted) {
    for (const EnumEntry& kind : NamesOf(PanelType{})) {
        EXPECT_TRUE(std::ranges::count(CompManager::m_ListPanelComp, PanelType{kind.value}, &PanelComp::m_PanelType))
            << kind.name;
    }
    for (const EnumEntry& kind : NamesOf(ItemType{})) {
        const ItemType type{kind.value};
        // Compares two truths, so it fails for a kind that the palette lacks and also if one of
        // the two excepted values turns up in it.
        EXPECT_EQ(std::ranges::count(CompManager::m_ListItemComp, type, &ItemComp::m_ItemType) == 0,
                  type == ItemType::None || type == ItemType::CondItem_Last)
            << kind.name;
    }

    for (const PanelComp* entry : CompManager::m_ListPanelComp) {
        // An entry's parent is the drop-down and the parent of that is the group. A group with a
        // single entry has no list to open, so its button is pressed directly.
        const Node& extension = *entry->GetNode().Parent();
        Select("Hole", "Empty hole");
        // Cell 40 is the top left corner of what is painted next. These eight cells cover both a 3
        // x 2 and a 2 x 3 layer from there, so nothing of the previous entry is in the way.
        Drag({40, 41, 42, 51, 50, 49, 58, 59});
        Select(extension.Parent()->Name(), extension.ChildCount() > 1 ? entry->GetNode().Name() : "");
        Drag({40});
        EXPECT_EQ(LayersOf(40).back().paneltype, entry->m_PanelType) << entry->GetNode().Name();
        EXPECT_EQ(LayersOf(40).back().defence, entry->Defence) << entry->GetNode().Name();
    }
}

TEST_F(Painting, ThePaletteHasEveryStrengthColourAndSizeThatTheGameDraws) {
    const auto hasLayer = [](PanelType type, int defence) { return CompManager::GetPanelComp(type, defence); };
    for (const EnumEntry& kind : NamesOf(PanelType{})) {
        const PanelType type{kind.value};
        const Panel* model = PanelManager::Instance()->GetPanelInfo(type);
        // Kinds whose entries all have a defence below 1, such as -1, have no strengths to compare
        // and are skipped.
        const bool isCounted = std::ranges::any_of(CompManager::m_ListPanelComp, [type](const PanelComp* entry) {
            return entry->m_PanelType == type && entry->Defence >= 1;
        });
        if (!model || !isCounted) continue;
        // One picture for each number of hits, colour or size.
        for (int defence = 1; defence <= std::ssize(model->List_Sprite); ++defence) {
            EXPECT_TRUE(hasLayer(type, defence)) << kind.name << " " << defence;
        }
        // The random colour is asked for separately, since the loop above goes only as far as the
        // model's pictures.
        if (dynamic_cast<const ColoredPanel*>(model)) {
            EXPECT_TRUE(hasLayer(type, static_cast<int>(ColorType::Rnd))) << kind.name;
        }
    }

    std::set<ItemType> colored;
    for (const ItemComp* entry : CompManager::m_ListItemComp) {
        // One coloured entry is enough to require the kind in every colour up to and including
        // Rnd.
        if (entry->m_ColorType != ColorType::None) colored.insert(entry->m_ItemType);
    }
    for (const ItemType type : colored) {
        for (int color = 1; color <= static_cast<int>(ColorType::Rnd); ++color) {
            EXPECT_TRUE(CompManager::GetItemComp(type, ColorType{color})) << EnumName(type) << " " << color;
        }
    }
}

TEST_F(Painting, OneDropDownIsOpenAtATimeAndAGroupRemembersItsEntry) {
    RightClick("Bread");
    RightClick("Wafer");
    EXPECT_THAT(game->Buttons(), AllOf(Contains("Wafer, 2 hits"), Not(Contains("Bread, 2 hits"))));
    game->Press("Wafer, 2 hits");
    EXPECT_THAT(game->Buttons(), Not(Contains("Wafer, 2 hits")));

    RightClick("Jam");
    // Jam has only one entry, so the right click opens no list, and the one of Wafer is closed
    // too.
    EXPECT_EQ(game->Find("Extension"), nullptr);
    Select("Jam");
    // No entry is named here, so the group has to come back with the 2 hits chosen before.
    Select("Wafer");
    EXPECT_EQ(Editor().SelectComp(), CompManager::GetPanelComp(Wafer_floor, 2));
}

TEST_F(Painting, LayersMakeWayForWhatCannotShareTheirCell) {
    Select("Hole");
    Drag({0});
    Select("Wafer");
    Drag({1, 3});
    Select("Bread", "Bread, 3 hits");
    Drag({0, 1});
    EXPECT_EQ(TextOf("Status"),
              "Cell 0 (x 0, y 0) was not on the board. Bread_Block needs a floor, so the cell has one now.");
    Select("Magic");
    Drag({2});
    Select("Jam");
    Drag({2});
    Select("Creator");
    Drag({3});
    Select("Bomb", "Bomb, red");
    // The drag passes over cells 0 to 4. Bread and the creator keep the bomb off 0, 1 and 3, which
    // leaves cells 2 and 4: the count of 2 in the text below.
    Drag({0, 4});

    EXPECT_EQ(LayersOf(0), (Layers{kFloor, {Bread_Block, 3}}));
    EXPECT_EQ(LayersOf(1), (Layers{kFloor, {Wafer_floor, 1}, {Bread_Block, 3}}));
    EXPECT_EQ(LayersOf(2), (Layers{kFloor, {MagicColor, -1}}));
    EXPECT_EQ(LayersOf(3), (Layers{kFloor, {Creator_Food, -1}}));
    for (const int cell : {0, 1, 3}) EXPECT_EQ(PieceOf(cell), kNoPiece) << cell;
    EXPECT_EQ(
        TextOf("TextInfo"),
        "Bomb\n<color=yellow>2</color>\nBread_Block\n<color=yellow>2</color>\nWafer_floor\n<color=yellow>1</color>\n"
        "MagicColor\n<color=yellow>1</color>\nCreator_Food\n<color=yellow>1</color>\n");
}

TEST_F(Painting, TheRightButtonErasesTheKindSelected) {
    Open(playtest::StageFromRows({"+Wafer2+Bread R* R* G+Lolly/L ."}));
    Select("Fixed");
    Drag({0}, kRight);
    // The bread goes although Fixed is selected, while the wafer beneath keeps its strength and
    // the cell gets a plain piece.
    EXPECT_EQ(LayersOf(0), (Layers{kFloor, {Wafer_floor, 2}}));
    EXPECT_EQ(PieceOf(0), kPlain);

    Select("Plain");
    Drag({1}, kRight);
    // With Control held the right button removes the piece altogether, where without it a plain
    // one is left.
    HoldControl(true);
    Drag({2}, kRight);
    EXPECT_EQ(PieceOf(1), kPlain);
    EXPECT_EQ(PieceOf(2), kNoPiece);

    Select("Floor");
    Drag({3}, kRight);
    EXPECT_EQ(LayersOf(3), (Layers{{Default_Empty, -1}}));
    EXPECT_EQ(PieceOf(3), kNoPiece);
    // A cell taken off the board also loses its own drop direction, here the L from the stage's
    // text, and is back at U.
    EXPECT_EQ(Edited().DropDirs[3], std::vector{DROP_DIR::U});
    Select("Hole");
    Drag({4}, kRight);
    EXPECT_EQ(LayersOf(4), Layers{kFloor});
    EXPECT_EQ(PieceOf(4), kPlain);

    Select("Focus");
    Drag({5, 6, 7, 6});
    // Cell 6 was passed twice in the drag before, yet a single erase leaves no trace of it.
    Drag({6}, kRight);
    EXPECT_EQ(Edited().focus, (std::vector{5, 7}));
}

TEST_F(Painting, ALargeLayerIsPlacedWholeOrNotAtAll) {
    const Stage before = Edited();
    for (const char* group : {"Cake", "Jewel tree"}) {
        Select(group);
        // Both are 2 x 2 and placed by their top left cell. Cells 8, 35 and 80 are in the last
        // column and 72 is in the last row, so none has room.
        for (const int cell : {8, 35, 72, 80}) Drag({cell});
    }
    Select("Stele", "Stele, 3 x 2");
    // Three columns from cell 7 would need a tenth, and cell 72 has no second row below it.
    for (const int cell : {7, 72}) Drag({cell});
    EXPECT_EQ(Edited(), before);

    Drag({69});
    // From column 4, row 6 it would reach columns 4 to 6 and rows 6 and 7, and so meet the first
    // one in cell 69.
    Drag({58});  // would overlap it
    for (const int cell : {69, 70, 71, 78, 79, 80}) EXPECT_EQ(LayersOf(cell), (Layers{kFloor, {Stele, 4, 69}}));
    EXPECT_EQ(LayersOf(58), Layers{kFloor});
    Select("Cake");
    // Covers 7, 8, 16 and 17, so part D is in the bottom right cell. The tree at 63 likewise has
    // its part C at the bottom left, in 72.
    Drag({7});
    Select("Jewel tree");
    Drag({63});
    EXPECT_EQ(LayersOf(17), (Layers{kFloor, {Cake_D, 3}}));
    EXPECT_EQ(LayersOf(72), (Layers{kFloor, {JewelTree_C, 1}}));
    EXPECT_THAT(FindStageFaults(Edited(), ""), Each(Not(HasSubstr("panels")))) << "only the numbers are left to set";
}

TEST_F(Painting, ControlAndTheWheelNumberAWarp) {
    Select("Warp");
    Drag({20});
    // This notch comes before Control is down and three more while it is held; after all four the
    // warp must have the number 2.
    Wheel(20, 1);
    HoldControl(true);
    for (const float notches : {-1, 1, 1}) Wheel(20, notches);
    EXPECT_EQ(LayersOf(20), (Layers{kFloor, {Warp_In, -1, 2}}));
}

TEST_F(Painting, WhatThePaletteLacksSurvivesAnEditOfItsCellAndCanBeErased) {
    auto stage = playtest::StageFromRows({"+Bread9 G+Warp_Out=1+Warp_In=2/LU R:Rainbow G G+Conveyer"});
    // A type, values and text that no palette entry has, to see that they are kept as they are.
    stage.panels[3].listinfo.push_back({PanelType{55}, 4, 5, "six"});
    Open(stage);
    Select("Jam");
    Drag({0, 4});
    for (int cell = 0; cell < 5; ++cell) {
        Layers& layers = stage.panels[cell].listinfo;
        // Jam belongs right above the floor and under all the other layers, whatever these are.
        layers.insert(layers.begin() + 1, {Jam, -1});
    }
    EXPECT_EQ(Edited(), stage);

    Select("Bread");
    Drag({0}, kRight);
    Select("Warp");
    Drag({1}, kRight);
    for (const int cell : {0, 1}) EXPECT_EQ(LayersOf(cell), (Layers{kFloor, {Jam, -1}}));
}

TEST_F(Painting, ABeltFollowsTheDragAndClosesWhenItsEndsFaceEachOther) {
    Select("Belt");
    // The pointer goes back from 40 to 31 and on again, which must not spoil the belt. Its last
    // cell, 39, lies right below the first, so only the two outer directions keep the ring open.
    Drag({30, 31, 40, 31, 40, 39});
    EXPECT_EQ(LayersOf(30).back().addData, R"({"Type":"Start","Dir_In":"Left","Dir_Out":"Right","WaropIndex":30})");
    EXPECT_EQ(BeltOf(Edited(), 31), (ConveyerBeltInfo{Mid, Left, Bottom, 30}));
    EXPECT_EQ(BeltOf(Edited(), 40), (ConveyerBeltInfo{Mid, Top, Left, 30}));
    EXPECT_EQ(BeltOf(Edited(), 39), (ConveyerBeltInfo{End, Right, Right, 30}));

    // The four directions go round, so three notches back come to the same as one forward: from
    // Left to Bottom.
    for (int turn = 0; turn < 3; ++turn) Wheel(30, -1);
    EXPECT_EQ(BeltOf(Edited(), 30), (ConveyerBeltInfo{Start, Bottom, Right, 30}));
    // The end now points up at 30, whose start already points down at 39. Both become Mid and the
    // loop is closed.
    Wheel(39, 1);
    EXPECT_EQ(BeltOf(Edited(), 30), (ConveyerBeltInfo{Mid, Bottom, Right, 30}));
    EXPECT_EQ(BeltOf(Edited(), 39), (ConveyerBeltInfo{Mid, Right, Top, 30}));
    EXPECT_EQ(game->Find("BeltEnd"), nullptr);
}

TEST_F(Painting, AnErasedEndClosesNoLoop) {
    Select("Belt");
    Drag({30, 31, 40, 39});
    Wheel(39, 1);
    // The end was turned towards 30 before it went. Turning the start to face its cell must find
    // nothing there and leave 30 a Start.
    Drag({39}, kRight);
    Wheel(30, 1);
    EXPECT_EQ(BeltOf(Edited(), 30), (ConveyerBeltInfo{Start, Bottom, Right, 30}));
}

}  // namespace
