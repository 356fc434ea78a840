/*
 * Fills a notice window and guards the pieces behind it. The SetUI variants all end in the first
 * one, which stores the OK action and writes the texts, count and picture; the others turn text
 * numbers, booster indexes or the coin into its arguments. Enabling blocks piece touches during a
 * stage, and disabling releases them unless the window is running again. The two-button kind adds
 * a cancel action.
 */
#include "frame/windows/OneButtonWindow.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/AtlasManager.h"
#include "frame/GameManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/windows/WindowManager.h"
#include "match/MatchManager.h"

namespace {

constexpr int kRewardTitle = 18;
constexpr int kFirstBoosterName = 48;
constexpr int kCoinsName = 250;
constexpr int kReceivedText = 251;

bool IsBooster(int itemIdx) {
    return itemIdx >= 0 && itemIdx < GameAsset::kBoosterKinds;
}

std::string Wording(int number) {
    return number < 0 ? "" : TableDataManager::Instance()->GetLocalizeText(number);
}

/// "tool_01" for the first booster.
std::string BoosterPicture(int itemIdx) {
    return IsBooster(itemIdx) ? "tool_0" + std::to_string(itemIdx + 1) : "";
}

}  // namespace

void OneButtonWindow::SetUI(std::string_view titleText, std::string_view noticeText, int count,
                            std::string_view imageName, Action oKAction) {
    m_oKButtonAction = std::move(oKAction);
    m_titleText->SetText(titleText);
    m_noticeText->SetText(noticeText);
    // Zero is still shown, as "+0"; only a negative count leaves the text blank.
    m_countText->SetText(count < 0 ? "" : "+" + std::to_string(count));
    m_imageSprite->SetSprite(AtlasManager::Instance()->GetSprite(imageName));
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction) {
    SetUI(Wording(titleIndex), Wording(noticeIndex), count, imageName, std::move(oKAction));
}

void OneButtonWindow::SetUI(std::string_view titleText, std::string_view noticeText, int count, int itemIdx,
                            Action oKAction) {
    SetUI(titleText, noticeText, count, BoosterPicture(itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, Action oKAction) {
    // With text numbers the picture comes from the "item_" names, not the "tool_" ones: the first
    // booster gives "item_01".
    const std::string picture = IsBooster(itemIdx) ? "item_0" + std::to_string(itemIdx + 1) : "";
    SetUI(titleIndex, noticeIndex, count, picture, std::move(oKAction));
}

void OneButtonWindow::SetUIByItemGet(int count, int itemIdx, Action oKAction) {
    SetUI(Wording(kRewardTitle), GetText(itemIdx), count, itemIdx, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction) {
    SetUI(titleIndex, noticeIndex, count, "coin", std::move(oKAction));
}

void OneButtonWindow::SetUIByCoinGet(int count, Action oKAction) {
    const std::string message = Wording(kCoinsName) + "\n" + Wording(kReceivedText);
    SetUI(Wording(kRewardTitle), message, count, "coin", std::move(oKAction));
}

std::string OneButtonWindow::GetText(int itemIdx) {
    // Booster names are consecutive texts, so booster 1 reads text 49. Any other index leaves the
    // first line empty.
    return Wording(IsBooster(itemIdx) ? kFirstBoosterName + itemIdx : -1) + "\n" + Wording(kReceivedText);
}

void OneButtonWindow::OnOKClickButton() {
    // The action runs before closing starts, so it still finds the window open.
    RunOnce(m_oKButtonAction);
    Close();
}

void OneButtonWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    BlockPieces(true);
}

void OneButtonWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // Its close action may have opened it again.
    BlockPieces(IsRunning());
}

void OneButtonWindow::BlockPieces(bool block) {
    // Outside a stage the touch state is left alone. Inside one the earlier state is not saved:
    // releasing sets Switching whatever it was before.
    if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) return;
    MatchManager::Instance()->m_TouchState = block ? TouchState::NotTouch : TouchState::Switching;
}

void TwoButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction,
                            Action closeAction) {
    m_closeButtonAction = std::move(closeAction);
    // Five arguments pick the inherited overload, which stores the OK action.
    SetUI(titleIndex, noticeIndex, count, imageName, std::move(oKAction));
}

void TwoButtonWindow::OnCloseClickButton() {
    RunOnce(m_closeButtonAction);
    // Cancelling drops the OK action unrun; ExitClick alone would keep it until the next SetUI.
    m_oKButtonAction = nullptr;
    ExitClick();
}

void TwoButtonWindow::OnDisable() {
    OneButtonWindow::OnDisable();
    // The base call may just have released the pieces, which must stay blocked while a one-button
    // window is still active.
    if (WindowManager::Instance()->IsActive(WindowIds::one_button_window)) BlockPieces(true);
}
