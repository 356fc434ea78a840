/*
 * Stores the player's consent as a saved 1 and runs the stored action when OK is pressed.
 */
#include "screens/AgreementWindow.h"

#include "engine/Application.h"
#include "frame/save/SecurityPlayerPrefs.h"

namespace {

constexpr std::string_view kAcceptedKey = "GamePlayAgreement";

}  // namespace

bool AgreementWindow::IsAccepted() {
    return SecurityPlayerPrefs::GetInt(kAcceptedKey, 0) == 1;
}

void AgreementWindow::OnInit() {}

void AgreementWindow::SetUI(Action onComplete) {
    if (onComplete) OnComplete = std::move(onComplete);
}

void AgreementWindow::OnClickOk() {
    // Saved before the action runs, so that IsAccepted is already true inside OnComplete.
    SecurityPlayerPrefs::SetInt(kAcceptedKey, 1);
    Close();
    if (OnComplete) OnComplete();
}

void AgreementWindow::OnClickCancel() {
    engine::App().Quit();
}
