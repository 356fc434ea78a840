#pragma once

#include "frame/windows/BaseWindow.h"
#include "services/GameServicesClient.h"

/// The settings: language, help, the cloud save, notifications, the legal links and support.
class OptionWindow final : public BackBaseWindow {
public:
    Text* m_title = nullptr;
    Text* m_howtoplay = nullptr;
    Text* m_language = nullptr;
    Text* m_privacyPolicy = nullptr;
    Text* m_termsofService = nullptr;
    Text* m_save = nullptr;
    Text* m_load = nullptr;
    Image* m_notification = nullptr;  ///< The switch's on mark.
    Node* m_licence = nullptr;        ///< The information panel.
    Text* m_licenceLabel = nullptr;

    void LanguageClick();
    void displayhowtoplay();
    void PrivacyPolicy();
    /// In the developer's stage mode it carries that out instead.
    void TermsofService();
    void OnNotification();

    void OpenSupport() { m_licence->SetActive(true); }
    void CloseSupport() { m_licence->SetActive(false); }
    /// Begins a mail to the support address.
    void Support();

    /// Each asks first.
    void Save();
    void Load();

    void OnInit() override;
    void OnDisable() override;
    void BackButtonClick() override { Close(); }

private:
    using SaveGameType = GameServicesClient::SaveGameType;

    void fontchange();
    void ShowNotificationState() const;
    void Save_Action() { StartCloudAction(SaveGameType::Save); }
    void Load_Action() { StartCloudAction(SaveGameType::Load); }
    void StartCloudAction(SaveGameType type);
    Routine co_Login(Action call);

    bool initOnce = false;
    bool m_isSigningIn = false;
};
