#include <gmock/gmock.h>

#include "match/StageOpening.h"
#include "match/layers/Panel.h"
#include "match/layers/PanelManager.h"
#include "playtest/BoardText.h"
#include "support/BoardTest.h"

namespace {

using playtest::Rows;
using playtest::StageFromRows;

TEST(StageOpening, AMoveIsThereWhereSomeSwapCouldMakeALineOrFireAPiece) {
    const std::pair<Rows, bool> boards[] = {
        {{"R G B Y"}, true},                    // a line of four, whatever its colours
        {{"R G", "B Y", "P R"}, true},          // a column of three beside another
        {{"R G", "B Y"}, false},                // no line of three on a board of four
        {{"R G B"}, false},                     // a swap in a row of three leaves a row of three
        {{"R:Rainbow G"}, true},                // a rainbow fires on any swap
        {{"R- G|"}, true},                      // two special pieces combine
        {{"R:BonusBomb G:BonusCross"}, false},  // bonus pieces are never swapped
        {{"R+Ice_Cage G+Ice_Cage B+Ice_Cage Y+Ice_Cage"}, false},
        {{"R+Lolly_Cage G+Lolly_Cage B Y"}, true},  // caged pieces still match
        {{"R+Lolly_Cage G+Lolly_Cage B+Lolly_Cage Y+Lolly_Cage"}, false},
        {{"R . B Y G"}, false},  // no line runs over a hole
        {{"R:Donut G:Spiral B:Misson_Food1 Y:Donut"}, false},
    };
    for (const auto& [rows, hasMove] : boards) {
        EXPECT_EQ(HasPossibleMove(StageFromRows(rows)), hasMove) << testing::PrintToString(rows);
        EXPECT_EQ(HasSureMove(StageFromRows(rows)), hasMove) << testing::PrintToString(rows);
    }
}

TEST(StageOpening, TheShuffleRecoloursOnlyPlainPieces) {
    const struct {
        Rows rows;
        bool hasMove, hasSureMove;
    } boards[] = {
        {{"R:TimeBomb G:TimeBomb B:TimeBomb Y:TimeBomb"}, false, false},  // each keeps its colour
        {{"R:TimeBomb R:TimeBomb G R:Mystery"}, true, true},              // the last is swapped in
        {{"R:TimeBomb G B:Chameleon R"}, true, true},                     // a plain piece takes any colour
        {{":TimeBomb :JellyBear :Mystery :Chameleon"}, true, false},      // chance gives their colours once
    };
    for (const auto& [rows, hasMove, hasSureMove] : boards) {
        EXPECT_EQ(HasPossibleMove(StageFromRows(rows)), hasMove) << testing::PrintToString(rows);
        EXPECT_EQ(HasSureMove(StageFromRows(rows)), hasSureMove) << testing::PrintToString(rows);
    }
}

/// What the check reads of a layer type is what the game's templates make of it.
class StageOpeningTest : public BoardTest {};

TEST_F(StageOpeningTest, ReadsEveryLayerAsItsTemplateHasIt) {
    Start(StageFromRows({"R G B Y"}));
    for (const EnumEntry& entry : NamesOf(PanelType{})) {
        const auto type = static_cast<PanelType>(entry.value);
        const Panel* flags = PanelManager::Instance()->GetPanelInfo(type);
        SCOPED_TRACE(entry.name);
        if (!flags) {
            // A part of a block whose first quarter stands for it: it has no room of its own, and keeps jam out.
            EXPECT_EQ(RoomFor(type), PieceRoom::None);
            EXPECT_FALSE(LetsJamIn(type));
            continue;
        }
        const PieceRoom room = !flags->ItemExist                       ? PieceRoom::None
                               : flags->ItemSwitch && flags->ItemMatch ? PieceRoom::Free
                               : flags->ItemMatch                      ? PieceRoom::Caged
                                                                       : PieceRoom::Held;
        EXPECT_EQ(RoomFor(type), room);
        const bool keepsJamOut = type == PanelType::Default_Empty || type == PanelType::Jam ||
                                 (!flags->PanelDestroy && !(flags->ItemExist && flags->TogetherMission));
        EXPECT_EQ(LetsJamIn(type), !keepsJamOut);
    }
}

}  // namespace
