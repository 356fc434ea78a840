/*
 * Runs the settings window: OnInit fills it, and the click handlers open other windows, links or a
 * prepared support mail. A cloud save or load passes through a confirmation, then co_Login, which
 * signs in under a loading overlay and calls the saved-game action only on success. m_isSigningIn
 * tells OnDisable whether that overlay is still up.
 */
#include "screens/map/OptionWindow.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/GameManager.h"
#include "frame/Loading.h"
#include "frame/data/TableDataManager.h"
#include "frame/time/TimeManager.h"
#include "frame/widgets/FontManager.h"
#include "frame/windows/NoticeWindow.h"
#include "frame/windows/WindowManager.h"
#include "platform/About.h"
#include "platform/Window.h"
#include "services/GPGS_Manager.h"

namespace {

constexpr int kSignInWaitSeconds = 100;

std::string Localized(int number) {
    return TableDataManager::Instance()->GetLocalizeText(number);
}

void ShowNotice(std::string_view text, Action action = {}) {
    auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window);
    // If the window did not open, the notice and its action are dropped.
    if (notice) notice->notice_setting(text, std::move(action));
}

void OpenConfiguredLink(std::string_view key) {
    if (const auto link = TableDataManager::Instance()->GetConfigs(key)) engine::App().OpenLink(*link);
}

}  // namespace

void OptionWindow::OnInit() {
    fontchange();
    m_title->SetText(Localized(19));
    m_howtoplay->SetText(Localized(21));
    m_language->SetText(Localized(184));
    m_privacyPolicy->SetText(Localized(239));
    m_termsofService->SetText(Localized(240));
    m_save->SetText(Localized(187));
    m_load->SetText(Localized(188));
    ShowNotificationState();
    CloseSupport();

    // The label's own text is part of what is written below, so a second run would stack another
    // version line on top. The texts above are set again each time because LanguageWindow calls
    // OnInit after a change.
    if (std::exchange(initOnce, true)) return;
    const platform::Window* window = engine::App().GetHost().window;
    m_licenceLabel->SetText(fmt::format("ver- {} / {}\n{}", platform::AppVersion(),
                                        window ? window->GraphicsVersion() : "-", m_licenceLabel->GetText()));
}

void OptionWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // The wait ends with the window, and would leave its overlay behind.
    if (std::exchange(m_isSigningIn, false)) Loading::Instance()->SetShow(false);
}

void OptionWindow::fontchange() {
    GetNode().ForEachNode([](Node& node) {
        if (auto* font = node.Get<FontManager>()) font->FontSetting();
    });
}

void OptionWindow::LanguageClick() {
    WindowManager::Instance()->Open(WindowIds::language_window);
}

void OptionWindow::displayhowtoplay() {
    WindowManager::Instance()->Open(WindowIds::game_info_window);
}

void OptionWindow::PrivacyPolicy() {
    OpenConfiguredLink("privacypolicy");
}

void OptionWindow::TermsofService() {
    if (!GameManager::Instance()->ModeCheck()) OpenConfiguredLink("termsofservice");
}

void OptionWindow::Support() {
    const std::optional<std::string> address = TableDataManager::Instance()->GetConfigs("supportmail");
    if (!address) return;
    const std::string body = fmt::format("Support Mail.\nApp Version: {}\nDevice Model : {}\nDevice OS : {}\n\n",
                                         platform::AppVersion(), platform::DeviceModel(), platform::OperatingSystem());
    // Subject and body are escaped because spaces, line breaks or an ampersand in them would
    // otherwise break up the mailto link.
    engine::App().OpenLink(fmt::format("mailto:{}?subject={}&body={}", *address,
                                       platform::EscapeURL(platform::ProductName()), platform::EscapeURL(body)));
}

void OptionWindow::OnNotification() {
    TimeManager& time = *TimeManager::Instance();
    time.SetNotification(!time.IsNotification());
    ShowNotificationState();
}

void OptionWindow::ShowNotificationState() const {
    m_notification->GetNode().SetActive(TimeManager::Instance()->IsNotification());
}

void OptionWindow::Save() {
    ShowNotice(Localized(191), [this] { Save_Action(); });
}

void OptionWindow::Load() {
    ShowNotice(Localized(194), [this] { Load_Action(); });
}

void OptionWindow::StartCloudAction(SaveGameType type) {
    // Captures only the type, so the action does not depend on this window.
    StartRoutine(co_Login([type] {
        GPGS_Manager::Instance()->OpenSavedGame(GPGS_Manager::kSnapshotName, type, true, true, LoadingType::Circle);
    }));
}

Routine OptionWindow::co_Login(Action call) {
    GPGS_Manager& services = *GPGS_Manager::Instance();
    m_isSigningIn = true;
    Loading::Instance()->SetShow(true, LoadingType::Circle);
    services.LoginGPGS();
    // The login is checked before each wait, so a player who is signed in already passes without a
    // delay; otherwise it polls once a second for up to 100 seconds.
    for (int waits = 0; waits < kSignInWaitSeconds && !services.isLogin(); ++waits) co_await Seconds(1);

    // Cleared here, so that closing the window later does not hide an overlay that belongs to
    // something else.
    m_isSigningIn = false;
    Loading::Instance()->SetShow(false);
    // The loop also ends on a timeout, so the result is asked for again.
    if (services.isLogin()) {
        call();
    } else {
        ShowNotice("GooglePlayGames Login Error");
    }
}
