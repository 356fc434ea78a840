#include "scenes/windows/Windows.h"

#include "engine/Input.h"
#include "frame/windows/WindowManager.h"

void AddWindows(Node& canvas) {
    Node& root = canvas.AddChild("Windows").Stretch();
    auto& manager = root.Add<WindowManager>();
    manager.m_windowRoot = &root;
    manager.m_background = &root.AddChild("Dim").Stretch().SetActive(false);
    manager.m_background->Add<engine::HitArea>();
}
