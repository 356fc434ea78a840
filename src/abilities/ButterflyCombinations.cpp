/*
 * Plays the combinations of a butterfly with a line, cross, bomb or second butterfly. Each takes
 * hold of the swapped pair, waits 0.7 s for the shared wind-up, ends the pair and then launches
 * from its centre cell.
 */
#include "abilities/AbilityManager.h"
#include "abilities/SwappedPair.h"
#include "match/pieces/Item.h"

void AbilityManager::Ability_LineXButterfly(Action complete) {
    StartRoutine(Co_CarryByButterfly(ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_LineYButterfly(Action complete) {
    StartRoutine(Co_CarryByButterfly(ItemType::Line_Y, std::move(complete)));
}

void AbilityManager::Ability_CrossButterfly(Action complete) {
    StartRoutine(Co_CarryByButterfly(ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_BombButterfly(Action complete) {
    StartRoutine(Co_CarryByButterfly(ItemType::Bomb, std::move(complete)));
}

void AbilityManager::Ability_ButterflyButterfly(ColorType /*color*/, Action complete) {
    StartRoutine(Co_Ability_ButterflyButterfly(std::move(complete)));
}

// Takes handles because either piece may disappear during the waits.
Routine AbilityManager::WindUpForFlight(Handle<Item> itemA, Handle<Item> itemB) {
    StartCombineEffect(itemA.Get(), itemB.Get(), 2, 0.8f, 1);
    co_await Seconds(0.4f);
    EndCombineEffect(itemA.Get(), itemB.Get());
    co_await Seconds(0.3f);
}

Routine AbilityManager::Co_CarryByButterfly(ItemType special, Action complete) {
    const SwappedPair pair;
    co_await WindUpForFlight(pair.a.item, pair.b.item);

    pair.End(complete);
    // The flyer takes the butterfly's colour and the special keeps its own: a red butterfly
    // swapped with a blue line gives a red flyer that fires a blue line.
    const SwappedPiece& carried = pair.OfType(special);
    Ability_Butterfly(&pair.Centre(), pair.PartnerOf(carried).color, special, carried.color);
}

Routine AbilityManager::Co_Ability_ButterflyButterfly(Action complete) {
    const SwappedPair pair;
    co_await WindUpForFlight(pair.a.item, pair.b.item);

    pair.End(complete);
    // Three butterflies leave: a red and a blue piece give red, red, blue. Each call reserves its
    // target before the next one chooses.
    for (const ColorType color : {pair.a.color, pair.a.color, pair.b.color}) {
        Ability_Butterfly(&pair.Centre(), color, ItemType::None, ColorType::None);
    }
}
