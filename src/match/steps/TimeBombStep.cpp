#include "match/steps/TimeBombStep.h"

void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;
    SpecialItemStep_After();
}
