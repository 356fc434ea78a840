/*
 * Prepares a canvas for windows: a stretched root, a dim, a manager that is given both, and the
 * window templates, which are registered with the canvas's scene.
 */
#include "scenes/windows/Windows.h"

#include "engine/animation/Animator.h"
#include "frame/windows/WindowManager.h"
#include "scenes/Look.h"
#include "scenes/windows/EntryWindows.h"
#include "scenes/windows/HelpPages.h"
#include "scenes/windows/MapWindows.h"
#include "scenes/windows/MessageWindows.h"
#include "scenes/windows/PlayWindows.h"
#include "scenes/windows/RewardWindows.h"
#include "scenes/windows/SettingsWindows.h"
#include "scenes/windows/StageEndWindows.h"

void AddWindows(Node& canvas) {
    Node& root = canvas.AddChild("Windows").Stretch();
    // The dim is the root's first child, so that children added later are drawn over it. It starts
    // inactive, since no window is open yet.
    Node& dim = look::Dim(root).GetNode().SetActive(false);
    dim.Add<Animator>().AddState({.name = "FadeIn", .tracks = {{.opacity = {{0, 0}, {0.15f, 1, Ease::OutQuad}}}}});

    auto& manager = root.Add<WindowManager>();
    manager.m_windowRoot = &root;
    manager.m_background = &dim;

    engine::Scene& scene = canvas.GetScene();
    AddMessageWindows(scene);
    AddSettingsWindows(scene);
    AddHelpWindow(scene);
    AddEntryWindows(scene);
    AddPlayWindows(scene);
    AddResultWindow(scene);
    AddFailWindows(scene);
    AddRewardWindows(scene);
    AddAnimalWindows(scene);
    AddShopWindow(scene);
}
