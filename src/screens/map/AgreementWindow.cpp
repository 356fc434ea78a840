/*
 * Shows the privacy policy and the terms of service as one rich text and records the player's
 * answer. OnInit writes the text, SetUI stores what should follow, and the OK button saves the
 * consent, closes the window and then runs that action.
 */
#include "screens/map/AgreementWindow.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/SecurityPlayerPrefs.h"

namespace {

constexpr std::string_view kAcceptedKey = "GamePlayAgreement";

/// A document's title, the link to it, and what it is about.
std::string Section(int title, std::string_view linkConfig, int summary) {
    constexpr int kLinkCaption = 243;
    const TableDataManager& tables = *TableDataManager::Instance();
    // Without a configured link the href stays empty, but the caption is still shown.
    return fmt::format("{}\n\n<a href={}>{}</a>\n\n{}\n", tables.GetLocalizeText(title),
                       tables.GetConfigs(linkConfig).value_or(""), tables.GetLocalizeText(kLinkCaption),
                       tables.GetLocalizeText(summary));
}

}  // namespace

bool AgreementWindow::IsAccepted() {
    return SecurityPlayerPrefs::GetInt(kAcceptedKey, 0) == 1;
}

void AgreementWindow::OnInit() {
    uILabel->SetText(Section(239, "privacypolicy", 241) + "\n\n\n" + Section(240, "termsofservice", 242));
}

void AgreementWindow::SetUI(Action onComplete) {
    if (onComplete) OnComplete = std::move(onComplete);
}

void AgreementWindow::OnClickOk() {
    SecurityPlayerPrefs::SetInt(kAcceptedKey, 1);
    Close();
    if (OnComplete) OnComplete();
}

void AgreementWindow::OnClickCancel() {
    // Nothing is saved here, so IsAccepted stays false and the question can be asked again at the
    // next start.
    engine::App().Quit();
}
