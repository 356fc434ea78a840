/*
 * Drives the stage editor as a user would and checks whole stages: in the editor, in the saved
 * file and in a test play. A test usually opens a stage, presses buttons or drags over cells, then
 * compares Edited(), which is the editor's state, with Save() or with the file at kFile. The
 * status text is the third witness, telling whether something was opened, saved, refused or found
 * faulty. Test plays leave the editor scene and have to come back to it, so those tests wait for
 * scenes and windows before they go on. Cells are numbered row by row, nine to a row, so cell = y
 * * 9 + x.
 */
#include "editor/EditorTest.h"
#include "editor/StandIns.h"
#include "match/MatchManager.h"
#include "match/SpawnLines.h"
#include "match/StageValidation.h"
#include "screens/map/StageItemManager.h"

namespace {

using playtest::StageFromRows;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class WholeStage : public EditorTest {
protected:
    /// Presses a window's button once it can be pressed.
    void PressWhenThere(const std::string& button) {
        // The button may belong to a window that opens later, so this polls for it and then lets
        // things settle before pressing. A failed ASSERT leaves just this helper, not the test
        // that called it.
        ASSERT_TRUE(game->RunUntil([&] { return std::ranges::count(game->Buttons(), button) > 0; })) << button;
        game->Settle();
        game->Press(button);
    }
    // Needs a stage without faults, as PlayGame otherwise stays in the editor. Back closes the
    // mission window, after which the board has to be waiting for a move. Callers wrap this in
    // ASSERT_NO_FATAL_FAILURE, since an ASSERT in here would not end the test itself.
    void BeginTestPlay() {
        game->Press("PlayGame");
        game->Settle();
        ASSERT_THAT(game->Windows(), testing::ElementsAre("mission_window"));
        game->Back();
        game->Settle();
        ASSERT_TRUE(game->IsBoardWaiting());
    }
    // The editor's instance is gone while the test play's scene runs, so its return marks the way
    // back. The result is returned rather than asserted, which leaves the caller to choose between
    // ASSERT and EXPECT.
    bool ComesBack() {
        const bool isBack = game->RunUntil([] { return EditorManager::Instance() != nullptr; }, 10);
        game->Frames(1);
        return isBack;
    }
};

TEST_F(WholeStage, NoShippedStageChangesByBeingSavedOrTurnedFourTimes) {
    std::map<int, Stage> stages;
    {
        // This driver lives for the block only. The stages are copied into the map, so they
        // outlast it when Open() starts the editor.
        const playtest::Driver reader({.firstScene = kMainScene});
        for (int number = 1; number <= StageItemManager::Instance()->LastStage; ++number) {
            if (const auto stage = DataManager::LoadStage(number)) stages[number] = *stage;
        }
    }
    // Numbers without a loadable stage are skipped above, so without this check the test would
    // pass on no stages at all.
    ASSERT_THAT(stages, Not(IsEmpty()));

    // What the game makes of a file, leaving out what it never reads.
    const auto meaning = [](Stage stage) {
        // An empty list of arrows and the list that CreateGravity fills in mean the same, so both
        // sides are compared in the filled form.
        if (stage.DropDirs.empty()) stage.CreateGravity();
        for (const SpawnLines& lines : kSpawnLines) {
            // lines.rows points to a member of Stage. Row lines are left out of a save without
            // gravity, so a difference in them does not count then.
            if (!stage.isUseGravity) (stage.*lines.rows).clear();
        }
        return stage;
    };
    Open();
    for (const auto& [number, stage] : stages) {
        SCOPED_TRACE(number);
        DataManager::SaveToFile(kFile, stage);
        Editor().LoadStage();
        ASSERT_EQ(Editor().m_standIns->GetNode().ChildCount(), 0) << "it holds something that the palette lacks";
        ASSERT_EQ(meaning(Save()), meaning(stage));
        // Four quarter turns have to add up to no change. Pieces and arrows turn through separate
        // calls, so both are needed for a whole turn, and the stage must be free of faults after
        // each one.
        for (int turn = 0; turn < 4; ++turn) {
            Editor().RotStage();
            Editor().RotStage_Drop();
            ASSERT_THAT(FindStageFaults(Edited(), ""), IsEmpty());
        }
        ASSERT_EQ(meaning(Edited()), meaning(stage));
    }
}

// A clockwise quarter turn takes cell (x, y) to (8 - y, x). The bomb goes from (0, 0) to (8, 0),
// which is cell 8, and the focus from cell 1 to (8, 1), which is cell 17.
TEST_F(WholeStage, AQuarterTurnTakesLargeLayersBeltsAndArrowsAlong) {
    Stage stage = StageFromRows({
        "R*/L! . . +JewelTree_A +JewelTree_B G+Stele4=5 G+Stele4=5 G+Stele4=5",
        ". +Cake_A3 +Cake_B3 +JewelTree_C +JewelTree_D G+Stele4=5 G+Stele4=5 G+Stele4=5",
        ". +Cake_C3 +Cake_D3",
        ". . . G+Conveyer(Start,Left,Right)=30 G+Conveyer(End,Left,Bottom)=30",
    });
    stage.focus = {1};
    Open(stage);
    game->Press("KEY3");
    // The button press is repeated by hand on the expected stage, so that the comparison at the
    // end includes it.
    stage.KeySpawnLine[3] = true;

    game->Press("RotStage");
    EXPECT_EQ(Edited().items[8], ItemType::Bomb);
    EXPECT_EQ(Edited().focus, std::vector{17});
    // The cake's parts are named by their place, so they swap names as they turn: Cake_C at (1, 2)
    // lands on (6, 1), cell 15, which is now the top left and has to be Cake_A.
    EXPECT_EQ(LayersOf(15).back().paneltype, PanelType::Cake_A);
    // The Stele block covered x 5 to 7 and y 0 to 1 and referred to its top left cell, 5. Turned,
    // it covers x 7 to 8 and y 5 to 7, so its cells have to refer to 52, and its own number
    // changes from 4 to 5.
    EXPECT_EQ(LayersOf(71).back(), (PanelData{PanelType::Stele, 5, 52}));
    using enum ConveyerBeltDir;
    // The belt's start moves from cell 30 to (5, 3), cell 32. Left becomes Top, Right becomes
    // Bottom, and the belt's reference to cell 30 has to follow to 32.
    EXPECT_EQ(BeltOf(Edited(), 32), (ConveyerBeltInfo{ConveyerBeltType::Start, Top, Bottom, 32}));
    EXPECT_EQ(Edited().DropDirs, stage.DropDirs);
    game->Press("RotStage_Drop");
    // The directions turn along with the cells: L from cell 0 arrives at cell 8 as U, and the
    // plain U of cell 72 arrives at cell 0 as R.
    EXPECT_EQ(Edited().DropDirs[8], (std::vector{DROP_DIR::U, DROP_DIR::List}));
    EXPECT_EQ(Edited().DropDirs[0], std::vector{DROP_DIR::R});
    EXPECT_THAT(FindStageFaults(Edited(), ""), IsEmpty());

    // With the turn above, these three make four, which must give back the stage that was opened.
    for (int turn = 1; turn < 4; ++turn) {
        game->Press("RotStage");
        game->Press("RotStage_Drop");
    }
    EXPECT_EQ(Save(), stage);
}

TEST_F(WholeStage, ARandomStageIsBlocksOfPlainPiecesAndIsNotSaved) {
    Open();
    for (int run = 0; run < 30; ++run) {
        game->Press("RandomStage");
        const auto isFloor = [](int cell) { return LayersOf(cell) == Layers{kFloor}; };
        EXPECT_GE(std::ranges::count(Edited().items, ItemType::Normal), 2);
        for (int cell = 0; cell < 81; ++cell) {
            ASSERT_EQ(Edited().items[cell], isFloor(cell) ? ItemType::Normal : ItemType::None);
            // The checks of the column keep a row's edge from counting the next row as a
            // neighbour: cell 9 is at the left edge, and cell 8 ends the row above.
            const bool hasFloorBeside = (cell % 9 > 0 && isFloor(cell - 1)) || (cell % 9 < 8 && isFloor(cell + 1));
            ASSERT_TRUE(!isFloor(cell) || hasFloorBeside) << cell;
        }
    }
    // Thirty random stages were made in the editor, yet none of them may have reached the disk.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(WholeStage, RowLinesAndArrowsAreWrittenOnlyWithGravity) {
    Open();
    game->Press("DEFAULT2");
    game->Press("KEY");
    // Until here the line buttons act on the lists for columns; from here they act on those for
    // rows. That is why DEFAULT2 changes defaultSpawnLine and FOOD4 changes foodSpawnLineY.
    game->Press("ToggleSwitch");
    EXPECT_EQ(TextOf("XroY"), "Y");
    game->Press("FOOD4");
    const Stage plain = Save();
    EXPECT_FALSE(plain.defaultSpawnLine[2]);
    EXPECT_EQ(plain.KeySpawnLine, std::vector(9, true));
    EXPECT_FALSE(plain.isUseGravity);
    EXPECT_THAT(*platform::ReadFile(kFile), AllOf(Not(HasSubstr("DropDirs")), Not(HasSubstr("LineY"))));

    // The first arrow brings gravity, and with it the row lines are written. The FOOD4 press from
    // before is among them, so the editor kept it although the plain save left it out.
    Select("Arrows", "Pieces fall right");
    Drag({10});
    Stage turned = Save();
    EXPECT_TRUE(turned.isUseGravity);
    EXPECT_EQ(turned.DropDirs[10], (std::vector{DROP_DIR::U, DROP_DIR::L}));
    EXPECT_EQ(std::ranges::count(turned.foodSpawnLineY, false), 1);
    EXPECT_TRUE(turned.defaultSpawnLineY[2]);
    // Dragging with the right button takes the arrow off again, and gravity goes with it.
    Drag({10}, kRight);
    EXPECT_FALSE(Save().isUseGravity);
}

TEST_F(WholeStage, TheArrowsDecideTheGravityOfEverySaveWhateverTheFileSaid) {
    Stage stage = StageFromRows({"R G B Y"});
    stage.foodSpawnLineY[4] = false;
    for (const bool hasArrow : {false, true}) {
        SCOPED_TRACE(hasArrow);
        stage.DropDirs = std::vector(81, std::vector{DROP_DIR::U});
        if (hasArrow) stage.DropDirs[2] = {DROP_DIR::L};
        // The file's flag is deliberately the opposite of what its arrows say, so a save that
        // merely kept the flag would fail.
        stage.isUseGravity = !hasArrow;
        Open(stage);
        // Both lists are in the file in either case, so if they are missing later, it is the save
        // that dropped them.
        ASSERT_THAT(*platform::ReadFile(kFile), AllOf(HasSubstr("DropDirs"), HasSubstr("foodSpawnLineY")));

        const Stage saved = Save();
        EXPECT_EQ(saved.isUseGravity, hasArrow);
        if (hasArrow) {
            EXPECT_EQ(saved.DropDirs, stage.DropDirs);
            EXPECT_FALSE(saved.foodSpawnLineY[4]);
        } else {
            EXPECT_THAT(*platform::ReadFile(kFile), AllOf(Not(HasSubstr("DropDirs")), Not(HasSubstr("LineY"))));
        }
    }
}

TEST_F(WholeStage, WipingWritesAFullBoardWithoutGoals) {
    Open(StageFromRows({"R*/L +Bread"}));
    game->Press("NewStage");
    // Nothing calls Save() here: NewStage itself has to write the file.
    const Stage stage = playtest::ReadStageFile(kFile);
    EXPECT_EQ(stage.panels, std::vector(81, Pannels{{kFloor}}));
    EXPECT_EQ(stage.colors, std::vector(81, ColorType::Rnd));
    EXPECT_THAT(stage.missionInfo, IsEmpty());
    EXPECT_THAT(stage.DropDirs, IsEmpty());
    EXPECT_EQ(Edited().panels, stage.panels);
}

TEST_F(WholeStage, AFileThatCannotBeReadIsReportedAndLeftAloneUntilWiped) {
    // Each with a part of what the status says of it.
    const std::vector<std::pair<std::string, std::string>> garbledFiles{
        {R"({"items":["Pebble"]})", "Pebble"},
        {"{ not json", kFile},
    };
    for (const auto& [garbled, fault] : garbledFiles) {
        // The file is broken either before the editor opens it or while the editor already holds a
        // readable one. In both cases saving must not replace content that cannot be read.
        for (const bool isGarbledAtFirst : {true, false}) {
            SCOPED_TRACE(garbled + (isGarbledAtFirst ? " at first" : " later"));
            platform::WriteFileWhole(kFile, isGarbledAtFirst ? garbled : "{}");
            Open();
            if (isGarbledAtFirst) {
                EXPECT_THAT(TextOf("Status"), AllOf(HasSubstr("cannot be read"), HasSubstr(fault)));
            }
            platform::WriteFileWhole(kFile, garbled);
            for (const char* button : {"SaveStage", "PlayGame"}) {
                game->Press(button);
                ASSERT_THAT(TextOf("Status"), HasSubstr("Not saved"));
                ASSERT_EQ(platform::ReadFile(kFile), garbled);
            }

            game->Press("NewStage");
            ASSERT_NE(platform::ReadFile(kFile), garbled);
            EXPECT_EQ(playtest::ReadStageFile(kFile).panels, std::vector(81, Pannels{{kFloor}}));
            EXPECT_EQ(Edited().panels, std::vector(81, Pannels{{kFloor}}));
            EXPECT_THAT(TextOf("Status"), testing::StartsWith("Opened "));
            // Wiping replaced the broken file, so saving has to work again.
            game->Press("SaveStage");
            EXPECT_THAT(TextOf("Status"), testing::StartsWith("Saved "));
        }
    }
}

TEST_F(WholeStage, AFileLargerThanAnyStageIsRefusedUnreadAndLeftAlone) {
    // Spaces after the object are still valid JSON, so the size is the one reason to refuse this
    // file. It is two bytes over the limit.
    const std::string huge = "{}" + std::string(DataManager::kMaxStageFileSize, ' ');
    platform::WriteFileWhole(kFile, huge);
    Open();
    EXPECT_THAT(TextOf("Status"), AllOf(HasSubstr(kFile), HasSubstr("is larger than 1048576 bytes")));
    game->Press("SaveStage");
    EXPECT_THAT(TextOf("Status"), HasSubstr("Not saved"));
    EXPECT_EQ(platform::ReadFile(kFile), huge);
}

TEST_F(WholeStage, AFileWithListsOfTheWrongLengthOpens) {
    platform::WriteFileWhole(kFile,
                             R"({"DropDirs":[["L"]],"panels":[],"items":["Bomb"],"KeySpawnLine":[],"focus":[-4]})");
    Open();
    // The lone item stands at cell 0, and the turn takes it to cell 8, beyond the end of the list
    // in the file. The lists must have been brought to full length by then.
    game->Press("RotStage");
    EXPECT_EQ(Save().items[8], ItemType::Bomb);
}

TEST_F(WholeStage, AFaultyStageIsSavedAndExplainedButNotPlayed) {
    Open();
    Select("Cake");
    Drag({12});
    // Cake_B belongs to the right of Cake_A, so clearing cell 13 leaves the Cake_A at cell 12
    // incomplete.
    Drag({13}, kRight);
    game->Press("PlayGame");
    ASSERT_EQ(engine::CurrentScene().Name(), kEditorScene);
    EXPECT_THAT(TextOf("Status"), HasSubstr("cell 12 (x 3, y 1): Cake_A lacks its Cake_B"));
    EXPECT_EQ(playtest::ReadStageFile(kFile).panels, Edited().panels);
}

TEST_F(WholeStage, WhatStandsOffTheBoardIsNamedAndStopsATestPlayUntilTheCellsArePainted) {
    Stage stage = StageFromRows({"R R G R", "B Y P O", "Y P O B"});
    // Cell 38 is a hole, as the rows above do not reach it, so this block stands on nothing. Cell
    // 79 below gets the opposite case, a piece whose floor is gone.
    stage.panels[38].listinfo.push_back({PanelType::Bread_Block, 1});
    stage.panels[79].listinfo.clear();
    stage.items[79] = ItemType::Normal;
    Open(stage);
    const auto offBoard =
        AllOf(HasSubstr("cannot be played: 2 faults."), HasSubstr("cell 38 (x 2, y 4): holds Bread_Block on a hole"),
              HasSubstr("cell 79 (x 7, y 8): has no floor"));
    EXPECT_THAT(TextOf("Status"), AllOf(testing::StartsWith("Opened "), offBoard));

    game->Press("PlayGame");
    ASSERT_EQ(engine::CurrentScene().Name(), kEditorScene);
    EXPECT_THAT(TextOf("Status"), AllOf(testing::StartsWith("Saved "), offBoard));

    // The two faults are mended in different ways: a floor is put under the block, which stays,
    // while painting a hole removes the piece that had no floor.
    Select("Floor");
    Drag({38});
    Select("Hole");
    Drag({79});
    EXPECT_THAT(Save().panels[38].listinfo, testing::Contains(PanelData{PanelType::Bread_Block, 1}));
    EXPECT_THAT(TextOf("Status"), Not(HasSubstr("fault")));
    ASSERT_NO_FATAL_FAILURE(BeginTestPlay());
}

TEST_F(WholeStage, ATestPlayHasTheBoardJustPaintedAndTheRulesJustWrittenInTheFile) {
    Stage stage = StageFromRows({"R R G R", "B Y P O", "Y P O B"});
    Open(stage);
    Select("Bread", "Bread, 4 hits");
    Drag({18});
    // The file is changed behind the open editor. It now has seven moves but lacks the bread, so
    // the play shows which source wins: the board comes from the editor and the rules from the
    // file.
    stage.limit_Move = 7;
    DataManager::SaveToFile(kFile, stage);

    // The second round starts from the editor that came back, so it has to hold the same board as
    // before.
    for (int play = 0; play < 2; ++play) {
        ASSERT_NO_FATAL_FAILURE(BeginTestPlay());
        EXPECT_THAT(playtest::BoardAsRows(), testing::ElementsAre("R R G R", "B Y P O", "+Bread_Block4 P O B"));
        EXPECT_THAT(game->State(), HasSubstr(R"("stage":12,"moves":7)"));
        game->Press("Pause");
        PressWhenThere("Quit");
        ASSERT_TRUE(ComesBack());
        EXPECT_EQ(TextOf("Status"), std::string("Back from test play. The stage is saved in ") + kFile);
        EXPECT_EQ(LayersOf(18).back(), (PanelData{PanelType::Bread_Block, 4}));
    }
    game->Press("NewStage");
    EXPECT_THAT(TextOf("Status"), testing::StartsWith("Opened "));
}

TEST_F(WholeStage, AWonTestPlayLeadsBackAndLeavesThePlayersDataUntouched) {
    const TempDir profile;
    const auto filesOfProfile = [&] {
        // Folders are listed along with files, so a folder that was added would show up as a
        // difference too.
        std::map<std::filesystem::path, std::optional<std::string>> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(profile.Path())) {
            files[file] = platform::ReadFile(file);
        }
        return files;
    };
    {
        // A normal start and quit fills the profile first, so that there is something to compare
        // with.
        playtest::Driver player({.dataFolder = profile.Path()});
        player.FinishStartUp();
        player.App().Quit();
    }
    const auto before = filesOfProfile();
    ASSERT_THAT(before, Not(IsEmpty()));

    Stage stage = StageFromRows({"R R G R", "B Y P O", "Y P O B"});
    stage.limit_Move = 1;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    DataManager::SaveToFile(kFile, stage);
    Open({.dataFolder = profile.Path()});
    ASSERT_NO_FATAL_FAILURE(BeginTestPlay());
    // The swap turns the top row from R R G R into R R R G. Those three reds meet the goal with
    // the single move allowed.
    game->Swap(3, 0, 2, 0);
    PressWhenThere("Next");
    EXPECT_TRUE(ComesBack());
    // Quitting comes before the comparison, so anything written on the way out would be noticed.
    game->App().Quit();
    EXPECT_EQ(filesOfProfile(), before);
}

TEST_F(WholeStage, ANewStageTestPlaysIsClearedAtOnceAndLeadsBack) {
    ASSERT_FALSE(std::filesystem::exists(kFile));
    Open();
    game->Press("PlayGame");
    game->Settle();
    ASSERT_NE(engine::CurrentScene().Name(), kEditorScene) << TextOf("Status");
    ASSERT_THAT(game->Windows(), testing::ElementsAre("mission_window"));
    game->Back();
    // No piece is moved: with no goal to reach, the match gets to GameClear by itself.
    ASSERT_TRUE(game->RunUntil([] { return MatchManager::Instance()->m_MatchState == MatchState::GameClear; }, 10));
    PressWhenThere("Next");
    ASSERT_TRUE(ComesBack());
    EXPECT_THAT(TextOf("Status"), testing::StartsWith("Back from test play."));
    EXPECT_THAT(TextOf("Status"), HasSubstr("the stage has no goal, so it is won as it starts"));
}

}  // namespace
