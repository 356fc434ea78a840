/*
 * Gives a window's root an Animator with an Open and a Close state, either popping or sliding. The
 * close flag moves it to Close, whose event ends the window through Popup_pop, directly for a pop
 * and by way of `onEnd` for a slide.
 */
#include "scenes/windows/WindowTemplate.h"

#include "engine/animation/Animator.h"
#include "frame/windows/AniWindows.h"

namespace {

constexpr float kOpening = BaseWindow::kOpeningSeconds;

// Both callers time `end` at the last key of the closing track; an earlier time would cut the
// animation short.
void AddMotion(Node& root, Animator::Track open, Animator::Track close, const char* closeFlag, Animator::Event end) {
    root.Add<Animator>()
        .AddState({.name = "Open", .tracks = {std::move(open)}})
        .AddState({.name = "Close", .tracks = {std::move(close)}, .events = {std::move(end)}})
        .AddTransition({.to = "Close", .when = closeFlag});
}

}  // namespace

void AddPopMotion(Node& root) {
    constexpr float kClosing = 0.14f;
    Child& child = root.Add<Child>();
    AddMotion(root, {.scale = {{0, 0.6f}, {kOpening, 1, Ease::OutBack}}, .opacity = {{0, 0}, {0.12f, 1}}},
              {.scale = {{0, 1}, {kClosing, 0.75f, Ease::InBack}}, .opacity = {{0, 1}, {kClosing, 0, Ease::InQuad}}},
              AniWindow::kToTop, {kClosing, [&child] { child.Popup_pop(); }});
}

void AddSlideMotion(Node& root, Action onEnd) {
    constexpr float kClosing = 0.3f;
    // Serves both directions: the root enters from y 1100 and leaves towards -1100.
    constexpr Vec2 kOffScreen(0, 1100);
    root.Add<Banner>();
    AddMotion(root, {.position = {{0, kOffScreen}, {kOpening, Vec2(0), Ease::OutBack}}},
              {.position = {{0, Vec2(0)}, {kClosing, -kOffScreen, Ease::InBack}}}, AniWindow::kToBottom,
              {kClosing, std::move(onEnd)});
}
