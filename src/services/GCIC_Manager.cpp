/*
 * Signs the player in unless that is done already, and reduces the platform's status to success or
 * failure.
 */
#include "services/GCIC_Manager.h"

#include "services/OutsideServices.h"

void GCIC_Manager::LoginGC() {
    if (isLogin()) return;
    outside::Games().SignIn(
        [this](platform::SignInStatus status) { LoginCallBackGPGS(status == platform::SignInStatus::Success, {}); });
}
