// The display's moves label, and the captions and banners that pass over the board.

#include "abilities/effects/ComboText.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "match/MatchManager.h"
#include "screens/stage/UI_ThreeMatch.h"

// The new number appears when the pop is over, 0.15 seconds after the call. With 6 moves left the
// label grows to 1.2; with 5 it grows to 1.5 and the warning starts.
void UI_ThreeMatch::MoveCountSetting(int cnt) {
    const bool isRunningOut = cnt < 6;
    Node& label = m_moveCountText->GetNode();
    tween::Sequence(label)
        .Append(tween::Scale(label, isRunningOut ? 1.5f : 1.2f, 0.1f))
        .Append(tween::Scale(label, 1, 0.05f))
        .OnComplete([this, cnt, isRunningOut] {
            m_moveCountText->SetText(std::to_string(cnt));
            MovesAnimationSetting(isRunningOut);
        });
}

// The warning is held back in bonus time, however few moves are left.
void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
    const bool warns = useFast && MatchManager::Instance()->m_MatchState != MatchState::BonusTime;
    m_movesScale->SetEnabled(warns);
    m_movesRotate->SetEnabled(warns);
    m_moveCountText->SetColor(warns ? m_movesWarningColor : m_movesColor);
    if (warns) return;
    // The two tweens may have been switched off in mid-swing, so the label is put back to its
    // plain size and angle by hand.
    m_movesScale->GetNode().SetLocalScale(1);
    m_movesRotate->GetNode().SetLocalRotation(0);
}

void UI_ThreeMatch::MoveWarning() {
    ShowPooled(PF_MoveWarning);
    CallAfter(0.5f, [this] { MoveWarning_Sound(); });
}

void UI_ThreeMatch::MoveWarning_Sound() {
    SoundManager::Instance()->PlayEffect("5move_reminder");
}

// The badge is gone after 0.8 seconds, and `endCall`, which may be empty, runs once it is hidden.
void UI_ThreeMatch::MovePlusAni(int conut, Action endCall) {
    // Shrunk to nothing before it is shown, so it does not flash at an earlier size.
    Node& badge = m_movePlusAni->SetLocalScale(0).SetActive(true);
    m_movePlusText->SetText("+" + std::to_string(conut));
    tween::Sequence(badge)
        .Append(tween::Scale(badge, 3, 0.3f).SetEase(Ease::OutCubic))
        .AppendInterval(0.2f)
        .Append(tween::Scale(badge, 0, 0.3f).SetEase(Ease::InCubic))
        .OnComplete([this, endCall = std::move(endCall)] {
            m_movePlusAni->SetActive(false);
            if (endCall) endCall();
        });
}

// Returns whether a caption was shown. The caption and its sound share one index, so their orders
// must agree.
bool UI_ThreeMatch::SetComboText(int combo) {
    constexpr int kLeastCombo = 4;
    constexpr std::array<std::string_view, 6> kSounds{"compose_well_done", "compose_perfect", "compose_victory",
                                                      "compose_fantastic", "compose_amazing", "compose_follow me"};

    if (combo < kLeastCombo || !m_UseComboText) return false;
    // A combo of 4 gives index 0, and 9 or more stays at the last one, 5.
    const int index = std::min<int>(combo - kLeastCombo, kSounds.size() - 1);
    ShowPooled(PF_ComboText).Get<ComboText>()->Play(index);
    SoundManager::Instance()->PlayEffect(kSounds[index]);
    return true;
}

// Ends at once when there is no banner. Otherwise it waits for the animator's state, or 3 seconds
// without an animator, so a caller can await the banner's end.
Routine UI_ThreeMatch::StageClearEvent() {
    if (!m_StageClear) co_return;
    const Animator* animator = m_StageClear->SetActive(true).GetInChildren<Animator>();
    co_await Seconds(animator ? animator->StateLength() : 3);
    m_StageClear->SetActive(false);
}
