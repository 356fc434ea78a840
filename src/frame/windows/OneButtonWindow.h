#pragma once

#include <string>
#include <string_view>

#include "frame/windows/BaseWindow.h"

/// A title, a message, a picture with a count, and an OK button. During a stage no piece can be touched while it is
/// open. A count below 0 is not shown, nor is a text whose number is below 0. `itemIdx` is a booster's index.
class OneButtonWindow : public BackBaseWindow {
public:
    Text* m_titleText = nullptr;
    Text* m_noticeText = nullptr;
    Text* m_countText = nullptr;
    Image* m_imageSprite = nullptr;

    void SetUI(std::string_view titleText, std::string_view noticeText, int count, std::string_view imageName,
               Action oKAction);
    void SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction);
    void SetUI(std::string_view titleText, std::string_view noticeText, int count, int itemIdx, Action oKAction);
    void SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, Action oKAction);
    void SetUIByItemGet(int count, int itemIdx, Action oKAction);
    void SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction);
    void SetUIByCoinGet(int count, Action oKAction);
    /// The message for a booster that has been received.
    static std::string GetText(int itemIdx);

    void OnOKClickButton();
    /// Closes without running the action.
    void ExitClick() { Close(); }

    void OnInit() override {}
    void BackButtonClick() override { OnOKClickButton(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    static void BlockPieces(bool block);

    Action m_oKButtonAction;
};

/// The same with a second button, which cancels.
class TwoButtonWindow final : public OneButtonWindow {
public:
    using OneButtonWindow::SetUI;
    void SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction,
               Action closeAction);
    void OnCloseClickButton();

    void BackButtonClick() override { OnCloseClickButton(); }
    void OnDisable() override;

private:
    Action m_closeButtonAction;
};
