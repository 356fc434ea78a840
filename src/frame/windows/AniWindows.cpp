/*
 * Closing sets an animator flag; the clip's end clears it and empties EndAniCall before running
 * the handlers taken out.
 */
#include "frame/windows/AniWindows.h"

#include "engine/animation/Animator.h"

void AniWindow::OnCreate() {
    ani = GetNode().Get<Animator>();
}

void AniWindow::EndAni(std::string_view flag) {
    SetFlag(flag, false);
    std::exchange(EndAniCall, {})();
}

void AniWindow::SetFlag(std::string_view flag, bool value) const {
    if (ani) ani->SetBool(flag, value);
}
