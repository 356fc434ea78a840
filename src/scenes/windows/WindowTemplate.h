#pragma once

#include "engine/Scene.h"
#include "frame/windows/BaseWindow.h"
#include "frame/windows/WindowIds.h"

/// Gives a window's root the usual animation: it springs open, and shrinks away quickly.
void AddPopMotion(Node& root);
/// The root drops in from above and slides away downwards. `onEnd` must call the `Banner`'s `Popup_pop`.
void AddSlideMotion(Node& root, Action onEnd);

/// Adds the template of a window of class `T`. `build(root, window)` fills the root, which covers the screen.
///
///     AddWindow<RateWindow>(scene, WindowIds::rate_window, [](Node& root, RateWindow& window) {
///         const look::WindowFrame frame = look::Window(root, {540, 480}, 5, [&window] { window.ExitClick(); });
///     });
template <std::derived_from<BaseWindow> T>
void AddWindow(engine::Scene& scene, WindowIds id, std::invocable<Node&, T&> auto build) {
    scene.AddTemplate(WindowTemplateName(id), [build](Node& root) {
        // The motion comes first, so that it has been put back by the time a close action opens the window again.
        AddPopMotion(root.Stretch());
        build(root, root.Add<T>());
    });
}

/// The same for a window that slides. `onEnd` is the method that the end of its closing animation calls.
template <std::derived_from<BaseWindow> T>
void AddSlidingWindow(engine::Scene& scene, WindowIds id, void (T::*onEnd)(), std::invocable<Node&, T&> auto build) {
    scene.AddTemplate(WindowTemplateName(id), [onEnd, build](Node& root) {
        AddSlideMotion(root.Stretch(), [&root, onEnd] { (root.Get<T>()->*onEnd)(); });
        build(root, root.Add<T>());
    });
}
