/*
 * Pairs the board's enumerators with their names and tells which kinds of piece carry a colour.
 * Each `NamesOf` overload is chosen by the type of its unnamed argument, whose value plays no
 * part, and hands back a static table that lives on after the call. `using enum` stays inside each
 * function because names such as `None`, `Easy` and `Normal` occur in several enums and would
 * clash in one scope. An enumerator added to the header has to be added to its table by hand.
 */
#include "match/MatchTypes.h"

EnumTable NamesOf(ItemType) {
    using enum ItemType;
    // The values have gaps, so an entry's place is not its number: `Donut` stands at index 9 but
    // has the value 20. `None` is -1 and comes first, which shifts even `Normal`, value 0, to
    // index 1. Spellings such as `Misson_Food1` have to stay, since stage files can hold them as
    // text.
    static constexpr EnumEntry kNames[] = {
        ENUM_ENTRY(None),          ENUM_ENTRY(Normal),       ENUM_ENTRY(Butterfly),    ENUM_ENTRY(Line_X),
        ENUM_ENTRY(Line_Y),        ENUM_ENTRY(Line_C),       ENUM_ENTRY(Bomb),         ENUM_ENTRY(Rainbow),
        ENUM_ENTRY(CondItem_Last), ENUM_ENTRY(Donut),        ENUM_ENTRY(Spiral),       ENUM_ENTRY(JellyBear),
        ENUM_ENTRY(TimeBomb),      ENUM_ENTRY(Mystery),      ENUM_ENTRY(Chameleon),    ENUM_ENTRY(JellyMon),
        ENUM_ENTRY(Ghost),         ENUM_ENTRY(Key),          ENUM_ENTRY(BonusCross),   ENUM_ENTRY(BonusBomb),
        ENUM_ENTRY(Misson_Food1),  ENUM_ENTRY(Misson_Food2), ENUM_ENTRY(Misson_Food3), ENUM_ENTRY(Misson_Food4),
        ENUM_ENTRY(Misson_Food5),  ENUM_ENTRY(Misson_Food6)};
    return kNames;
}

EnumTable NamesOf(ColorType) {
    using enum ColorType;
    // Here place and value agree, from `None` at 0 to `Rnd` at 7. Both ends are listed although
    // neither is an actual colour, so that they too have a name.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(None), ENUM_ENTRY(RED),    ENUM_ENTRY(YELLOW), ENUM_ENTRY(GREEN),
                                           ENUM_ENTRY(BLUE), ENUM_ENTRY(PURPLE), ENUM_ENTRY(ORANGE), ENUM_ENTRY(Rnd)};
    return kNames;
}

EnumTable NamesOf(PanelType) {
    using enum PanelType;
    // Listed by rising value, from -33 to 101, with gaps: `JellyBearStart` is at index 0 with -33,
    // and `Fixed_Block` at index 16 with 19. An index can therefore not stand in for a value.
    // `Creator_Sprial` and its relatives are spelled differently from `ItemType::Spiral`, so text
    // for one enum does not fit the other.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(JellyBearStart),
                                           ENUM_ENTRY(FoodArrive),
                                           ENUM_ENTRY(Warp_Out),
                                           ENUM_ENTRY(Warp_In),
                                           ENUM_ENTRY(Creator_Key_TimeBomb),
                                           ENUM_ENTRY(Creator_Key_Food),
                                           ENUM_ENTRY(Creator_Key),
                                           ENUM_ENTRY(Creator_Sprial_TimeBomb),
                                           ENUM_ENTRY(Creator_Food_TimeBomb),
                                           ENUM_ENTRY(Creator_Food_Sprial),
                                           ENUM_ENTRY(Creator_TimeBomb),
                                           ENUM_ENTRY(Creator_Sprial),
                                           ENUM_ENTRY(Creator_Food),
                                           ENUM_ENTRY(Bottle_Cage),
                                           ENUM_ENTRY(Ice_Cage),
                                           ENUM_ENTRY(Lolly_Cage),
                                           ENUM_ENTRY(Fixed_Block),
                                           ENUM_ENTRY(Bread_Block),
                                           ENUM_ENTRY(IceCream_Creator),
                                           ENUM_ENTRY(IceCream_Block),
                                           ENUM_ENTRY(ConveyerBelt),
                                           ENUM_ENTRY(Cake_A),
                                           ENUM_ENTRY(Cake_B),
                                           ENUM_ENTRY(Cake_C),
                                           ENUM_ENTRY(Cake_D),
                                           ENUM_ENTRY(Cracker),
                                           ENUM_ENTRY(S_Tree),
                                           ENUM_ENTRY(MagicColor),
                                           ENUM_ENTRY(Ring),
                                           ENUM_ENTRY(JewelTree_A),
                                           ENUM_ENTRY(JewelTree_B),
                                           ENUM_ENTRY(JewelTree_C),
                                           ENUM_ENTRY(JewelTree_D),
                                           ENUM_ENTRY(Jam),
                                           ENUM_ENTRY(Wafer_floor),
                                           ENUM_ENTRY(Stele_Hide),
                                           ENUM_ENTRY(Stele),
                                           ENUM_ENTRY(Creator_Empty),
                                           ENUM_ENTRY(Default_Full),
                                           ENUM_ENTRY(Default_Empty)};
    return kNames;
}

EnumTable NamesOf(DROP_DIR) {
    using enum DROP_DIR;
    // `List` has an entry although it is no direction, because a stage file may use it as a
    // marker.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(U), ENUM_ENTRY(D), ENUM_ENTRY(L), ENUM_ENTRY(R),
                                           ENUM_ENTRY(List)};
    return kNames;
}

EnumTable NamesOf(SQR_DIR) {
    using enum SQR_DIR;
    // The four straight neighbours have the values 1 to 4 and the diagonals 5 to 8. The order
    // differs from `DROP_DIR`, where `L` is 2 while `LEFT` is 3 here, so the numbers of the two
    // cannot be exchanged.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(NONE),    ENUM_ENTRY(TOP),        ENUM_ENTRY(BOTTOM),
                                           ENUM_ENTRY(LEFT),    ENUM_ENTRY(RIGHT),      ENUM_ENTRY(TOPRIGHT),
                                           ENUM_ENTRY(TOPLEFT), ENUM_ENTRY(BOTTOMLEFT), ENUM_ENTRY(BOTTOMRIGHT)};
    return kNames;
}

EnumTable NamesOf(MissionType) {
    using enum MissionType;
    // Several names return in `MissionKind` with other numbers: `Wafer` is 2 here and 30 there,
    // `Jam` 6 and 39, `Stele` 7 and 40. A stored number means nothing until it is known which of
    // the two enums it belongs to.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(OrderN), ENUM_ENTRY(OrderS), ENUM_ENTRY(Wafer),
                                           ENUM_ENTRY(Food),   ENUM_ENTRY(Bear),   ENUM_ENTRY(IceCream),
                                           ENUM_ENTRY(Jam),    ENUM_ENTRY(Stele)};
    return kNames;
}

EnumTable NamesOf(MissionKind) {
    using enum MissionKind;
    // The values run without a gap from 0 to 40, in the order of the entries. `Red` to `Orange`
    // have the same numbers, 1 to 6, as `RED` to `ORANGE` in `ColorType`, but the names differ in
    // case, so an exact search for a name of one enum fails in the other.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(None),
                                           ENUM_ENTRY(Red),
                                           ENUM_ENTRY(Yellow),
                                           ENUM_ENTRY(Green),
                                           ENUM_ENTRY(Blue),
                                           ENUM_ENTRY(Purple),
                                           ENUM_ENTRY(Orange),
                                           ENUM_ENTRY(Donut),
                                           ENUM_ENTRY(Spiral),
                                           ENUM_ENTRY(Bread),
                                           ENUM_ENTRY(LollyCage),
                                           ENUM_ENTRY(IceCage),
                                           ENUM_ENTRY(Cracker),
                                           ENUM_ENTRY(Bottle),
                                           ENUM_ENTRY(S_Tree),
                                           ENUM_ENTRY(Line),
                                           ENUM_ENTRY(Line_Line),
                                           ENUM_ENTRY(Cross),
                                           ENUM_ENTRY(Cross_Line),
                                           ENUM_ENTRY(Cross_Cross),
                                           ENUM_ENTRY(Bomb),
                                           ENUM_ENTRY(Bomb_Line),
                                           ENUM_ENTRY(Bomb_Cross),
                                           ENUM_ENTRY(Bomb_Bomb),
                                           ENUM_ENTRY(Rainbow),
                                           ENUM_ENTRY(Rainbow_Line),
                                           ENUM_ENTRY(Rainbow_Cross),
                                           ENUM_ENTRY(Rainbow_Bomb),
                                           ENUM_ENTRY(Rainbow_Rainbow),
                                           ENUM_ENTRY(TimeBomb),
                                           ENUM_ENTRY(Wafer),
                                           ENUM_ENTRY(StrawberryCake),
                                           ENUM_ENTRY(ChocolatePiece),
                                           ENUM_ENTRY(MintCake),
                                           ENUM_ENTRY(Parfait),
                                           ENUM_ENTRY(WhiteCake),
                                           ENUM_ENTRY(Hamburger),
                                           ENUM_ENTRY(Bear),
                                           ENUM_ENTRY(IceCream),
                                           ENUM_ENTRY(Jam),
                                           ENUM_ENTRY(Stele)};
    return kNames;
}

EnumTable NamesOf(MysterySettingType) {
    using enum MysterySettingType;
    // The prefix is part of each name, so `Easy` alone is not an entry. Note also
    // `Mystery_Icecream` beside `Mystery_IceCreamCreator`, with a different capital.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Mystery_Basic),    ENUM_ENTRY(Mystery_Easy),
                                           ENUM_ENTRY(Mystery_Normal),   ENUM_ENTRY(Mystery_Hard),
                                           ENUM_ENTRY(Mystery_Candy),    ENUM_ENTRY(Mystery_Special),
                                           ENUM_ENTRY(Mystery_Icecream), ENUM_ENTRY(Mystery_IceCreamCreator),
                                           ENUM_ENTRY(Mystery_Bear),     ENUM_ENTRY(Mystery_Empty)};
    return kNames;
}

EnumTable NamesOf(S_TreeSettingType) {
    using enum S_TreeSettingType;
    // The values 0 to 4 name rows of a weight table, so moving an enumerator would pick other
    // weights.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Basic), ENUM_ENTRY(Easy), ENUM_ENTRY(Normal), ENUM_ENTRY(Hard),
                                           ENUM_ENTRY(Last_Test)};
    return kNames;
}

EnumTable NamesOf(DifficultyType) {
    using enum DifficultyType;
    // `Easy`, `Normal` and `Hard` have the same numbers, 1 to 3, as in `S_TreeSettingType`, but 0
    // is `Unknown` here and `Basic` there.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Unknown), ENUM_ENTRY(Easy), ENUM_ENTRY(Normal), ENUM_ENTRY(Hard)};
    return kNames;
}

EnumTable NamesOf(ConveyerBeltType) {
    using enum ConveyerBeltType;
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Start), ENUM_ENTRY(Mid), ENUM_ENTRY(End)};
    return kNames;
}

EnumTable NamesOf(ConveyerBeltDir) {
    using enum ConveyerBeltDir;
    // Clockwise from `Left`, so the next side is one higher, and `Bottom` at 3 is followed by
    // `Left` at 0. `DROP_DIR` is ordered otherwise: its `L` is 2.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Left), ENUM_ENTRY(Top), ENUM_ENTRY(Right), ENUM_ENTRY(Bottom)};
    return kNames;
}

bool IsColoured(ItemType type) {
    using enum ItemType;
    // The coloured kinds form no range of values, so they are listed one by one: `Bomb` at 5 is
    // coloured and `Rainbow` at 6 is not, `Spiral` at 21 is not and `JellyBear` at 22 is.
    switch (type) {
        case Normal:
        case Butterfly:
        case Line_X:
        case Line_Y:
        case Line_C:
        case Bomb:
        case JellyBear:
        case TimeBomb:
        case Mystery:
        case Chameleon:
        case JellyMon:
        case Key: return true;
        // Takes in `None`, `Rainbow`, `Donut`, `Spiral`, `Ghost`, the bonus kinds and the food,
        // along with the end marker `CondItem_Last`. A kind added to the enum also lands here,
        // without a compiler warning about a missing case, until it is listed above.
        default: return false;
    }
}
