#pragma once

#include <vector>

#include "frame/UI_Base.h"

/// The title screen. It shows how far the start-up has come, and chooses the screen that follows it.
class UI_Main final : public UI_Base, public Published<UI_Main> {
public:
    Image* Progress_bar = nullptr;
    Image* Progress_barbg = nullptr;
    /// The backdrop and the logo.
    std::vector<const Image*> m_art;

    /// Shows the bar, empty.
    void ProgressLoading();
    /// One more step is done.
    void ProgressState();
    void ProgressLoadingEnd();
    /// The bar has no caption.
    void ProgresstxtDisplay() {}
    /// Goes to the world map or, on the very first launch, straight into stage 1.
    void ChanageState();

    void StartUI() override {}
    void EndUI() override;

private:
    static constexpr int m_MaxProcess = 10;

    void ShowProgress(bool show) const;

    int m_Process = 0;
};
