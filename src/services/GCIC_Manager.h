#pragma once

#include "frame/Loading.h"
#include "services/GameServicesClient.h"

/// The game-services client for the other mobile platform, which has no cloud save. No build uses it at present.
class GCIC_Manager final : public GameServicesClient, public Published<GCIC_Manager> {
public:
    void LoginGC();
    void LoginCallBackGPGS(bool result, const std::string& /*err*/) { AnswerScreenRequests(result || isLogin()); }
    void LogoutGPGS() {}
    void OpenSavedGame(SaveGameType /*type*/, bool isNoitc, LoadingType /*loading*/) { IsNoitc = isNoitc; }
};
