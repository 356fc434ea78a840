/*
 * Supplies the name tables of the stage states and turn phases; the argument only selects the
 * overload, and its value is not read.
 */
#include "match/MatchStates.h"

EnumTable NamesOf(MatchState) {
    using enum MatchState;
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(PrepareGame), ENUM_ENTRY(Playing),   ENUM_ENTRY(Shuffling),
                                           ENUM_ENTRY(BonusTime),   ENUM_ENTRY(GameClear), ENUM_ENTRY(GameFail)};
    return kNames;
}

EnumTable NamesOf(StepType) {
    using enum StepType;
    // Every phase is listed, from `Wait` at 0 to `Fail` at 12. A phase added to the enum needs its
    // own entry here.
    static constexpr EnumEntry kNames[] = {ENUM_ENTRY(Wait),      ENUM_ENTRY(Shuffling),  ENUM_ENTRY(Matching),
                                           ENUM_ENTRY(TimeBomb),  ENUM_ENTRY(IceCream),   ENUM_ENTRY(ConveyerBelt),
                                           ENUM_ENTRY(Chameleon), ENUM_ENTRY(MagicColor), ENUM_ENTRY(BearJump),
                                           ENUM_ENTRY(BearSpawn), ENUM_ENTRY(Mission),    ENUM_ENTRY(Clear),
                                           ENUM_ENTRY(Fail)};
    return kNames;
}
