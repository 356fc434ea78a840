#pragma once

#include "frame/windows/BaseWindow.h"

/// Asks the player to accept the terms of service and the privacy policy. Start-up waits for it; declining quits.
class AgreementWindow final : public BackBaseWindow {
public:
    Text* uILabel = nullptr;
    /// Runs after the terms have been accepted.
    Action OnComplete;

    static bool IsAccepted();

    /// An empty action keeps the earlier one.
    void SetUI(Action onComplete);
    void OnClickOk();
    void OnClickCancel();

    void OnInit() override;
    void BackButtonClick() override {}
};
