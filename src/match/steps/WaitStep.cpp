/*
 * Tends the resting board. Step_Play runs on entering the wait: the first time after Step_Init it
 * shows the focus, hint and arrows, later it just restarts the timers. Step_Process then counts
 * the idle time.
 */
#include "match/steps/WaitStep.h"

#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "screens/stage/TutorialManager.h"

namespace {

constexpr float kSecondsToHint = 3;
constexpr float kSecondsBetweenArrows = 8;

}  // namespace

void WaitStep::Step_Init() {
    focuscheck = true;
    MatchMgr->HintTimeInit();
    GravityShowTime = 0;
}

void WaitStep::Step_Play() {
    if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);

    if (std::exchange(focuscheck, false)) {
        MatchMgr->FocusShow();
        MatchMgr->HintInit();
        MatchMgr->ShowGravity();
    } else {
        MatchMgr->HintTimeInit();
        GravityShowTime = 0;
    }
}

void WaitStep::Step_Process() {
    if (!MatchMgr->m_IsFocus && !MatchMgr->isSwitching && MatchMgr->m_TouchState == TouchState::Switching &&
        !TutorialManager::Instance()->isTutorial) {
        MatchMgr->HintOffer(kSecondsToHint);
    }

    GravityShowTime += kDeltaTime;
    // Under default gravity the time keeps adding up without effect, since the arrows are needed
    // only where pieces fall differently.
    if (GravityShowTime > kSecondsBetweenArrows && !GravityDisplayer::UseDefaultGravity) {
        GravityShowTime = 0;
        MatchMgr->ShowGravity();
    }
}
