// The display's offer of a special piece for watching a video.

#include "engine/ui/Button.h"
#include "frame/data/TableDataManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/PropertyTweens.h"
#include "frame/windows/OneButtonWindow.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"
#include "screens/AdPrompts.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "services/AdManager.h"

namespace {

/// Of the row, column, cross, bomb and rainbow piece, as `MatchManager::AdReward_Item` numbers them.
constexpr std::array<std::string_view, 5> kExtraIcons{"Mission_L", "Mission_L", "Mission_C", "Mission_B", "Mission_R"};

// Takes a second in all. The button's idle pulse changes the same scale, so it is stopped and
// rewound first and starts again when the pop-up is done.
void PopUp(Node& button) {
    SoundManager::Instance()->PlayEffect("ad_box");
    auto* pulse = button.Get<TweenScale>();
    if (pulse) {
        pulse->ResetToBeginning();
        pulse->SetEnabled(false);
    }
    tween::Sequence(button.SetLocalScale(0).SetActive(true))
        .Append(tween::Scale(button, 1.2f, 0.3f).SetEase(Ease::OutQuart))
        .AppendInterval(0.5f)
        .Append(tween::Scale(button, 1, 0.2f).SetEase(Ease::InQuart))
        .OnComplete([pulse] {
            if (!pulse) return;
            pulse->PlayForward();
            pulse->SetEnabled(true);
        });
}

}  // namespace

// The draw is kept until the gift is handed out, so the offer, the gift window and the piece on
// the board agree.
void UI_ThreeMatch::DrawAdRewardItem() {
    m_adRewardItem = RulesRandom().Range(0, static_cast<int>(kExtraIcons.size()));
}

// A request to show the button counts only while a video is ready; otherwise the button is hidden.
// One that is already showing is left alone, so repeated calls do not restart its pop-up.
void UI_ThreeMatch::SetAdBtn(bool bActive) {
    Node& button = m_adBtn->GetNode();
    if (!bActive || !AdManager::Instance()->IsAdRewardedReady()) {
        // A pop-up still running would go on changing the scale that is reset next.
        button.KillTweens();
        button.SetLocalScale(1).SetActive(false);
    } else if (!button.IsActive()) {
        PopUp(button);
    }
}

// The offer is made only in play, while the board waits for a move and GetNormalItemBoard finds a
// cell.
void UI_ThreeMatch::AdClick() {
    const MatchManager& match = *MatchManager::Instance();
    if (match.m_MatchState != MatchState::Playing || match.m_StepType != StepType::Wait) return;
    if (!match.GetNormalItemBoard()) return;

    WindowManager& windows = *WindowManager::Instance();
    if (!RequireVideo()) return;
    if (auto* offer = windows.Open<TwoButtonWindow>(WindowIds::two_button_window)) {
        offer->SetUI(288, 289, 1, kExtraIcons[m_adRewardItem], [this] { StartRoutine(ShowAd()); }, {});
    }
}

Routine UI_ThreeMatch::ShowAd() {
    // Lets the offer window's callback return before the video is requested.
    co_await NextFrame();
    AdManager::Instance()->ShowRewardedVideo("InGame", [this] { AdReward(); });
}

// The piece is handed out by the gift window's callback, not when the video ends.
void UI_ThreeMatch::AdReward() {
    SetAdBtn(false);
    auto* gift = WindowManager::Instance()->Open<OneButtonWindow>(WindowIds::one_button_window);
    if (!gift) return;
    gift->SetUI(18, 252, 1, kExtraIcons[m_adRewardItem], [this] {
        // The reward reads the current draw, so the new one must come after it.
        MatchManager::Instance()->AdReward_Item(m_adRewardItem);
        DrawAdRewardItem();
    });
}
