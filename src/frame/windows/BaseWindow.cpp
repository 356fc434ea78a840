#include "frame/windows/BaseWindow.h"

#include "engine/Input.h"
#include "frame/windows/IAniWindow.h"
#include "frame/windows/WindowManager.h"

void BaseWindow::Close() {
    if (m_isClosing) return;
    auto* animation = GetNode().Get<IAniWindow>();
    // The animation of a hidden window would never end.
    if (!animation || !IsRunning()) {
        WindowManager::Instance()->Close(this);
        return;
    }
    SetClosing(true);
    animation->EndAniCall.Add(this, [this] { WindowManager::Instance()->Close(this); });
    animation->CloseAni();
}

void BaseWindow::OnEnable() {
    m_shownAt = engine::Now();
    RunOnce(OpenCall);
}

void BaseWindow::OnDisable() {
    if (m_isClosing) {
        GetNode().Get<IAniWindow>()->EndAniCall.Remove(this);
        SetClosing(false);
    }
    // A window that is still active stops only because the scene is going, and nothing must follow from that.
    if (!GetNode().IsActive()) RunOnce(CloseCall);
}

void BaseWindow::SetClosing(bool closing) {
    constexpr float kLargerThanAnyScreen = 1e5f;

    m_isClosing = closing;
    if (!m_shield) {
        m_shield = &GetNode().AddChild("Shield").SetSize(Vec2(kLargerThanAnyScreen));
        m_shield->Add<engine::HitArea>();
    }
    if (closing) m_shield->SetSiblingIndex(GetNode().ChildCount());
    m_shield->Get<engine::HitArea>()->SetEnabled(closing);
}
