/*
 * Opens a real window on a virtual display and lets xdotool act on it as a user would. Provoke
 * runs one action and then reads events until the wanted type arrives, so the steps must run in
 * order: the window needs the focus before it gets keys, and the new size before its far corner is
 * drawn.
 */
#include <gmock/gmock.h>

#include "platform/Window.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Type = Event::Type;

/// Has xdotool do something to the window, and gives the first event of the wanted type that follows.
Event Provoke(Window& window, const std::string& action, Type wanted) {
    EXPECT_EQ(RunCommand("xdotool search --name Probe " + action).exitCode, 0);
    while (const std::optional<Event> event = window.WaitEvent(30s)) {
        // Events of other types, such as pointer moves before a click, are dropped.
        if (event->type == wanted) return *event;
    }
    throw std::runtime_error("no event came of: " + action);
}

TEST(Window, ReportsRealInputAndSurvivesAResize) {
    const VirtualDisplay display;
    Window window("Probe", 1080, 1920);
    EXPECT_EQ(window.DisplayResolution().height, 1024);
    // The height asked for, 1920, exceeds the display's 1024, so the window must shrink and keep
    // its 9:16 shape.
    EXPECT_LT(window.Height(), 1024) << "the window must fit the desktop";
    EXPECT_NEAR(window.Width(), window.Height() * 9 / 16.0, 1);
    window.SetIcon({1, 1, {255, 0, 0, 255}});

    // xdotool reads %1 as the first window its search found, so the position counts from that
    // window's corner.
    const Event click = Provoke(window, "windowfocus --sync mousemove --window %1 40 70 click 1", Type::PointerDown);
    EXPECT_EQ(click.button, MouseButton::Left);
    EXPECT_EQ(std::pair(click.x, click.y), std::pair(40.f, 70.f));
    // X11 reports a wheel turned up as button 4.
    EXPECT_EQ(Provoke(window, "click 4", Type::Wheel).wheel, 1);
    EXPECT_EQ(Provoke(window, "key Escape", Type::KeyDown).key, Key::Escape);
    EXPECT_EQ(Provoke(window, "key 7", Type::Text).character, '7');

    const Event resize = Provoke(window, "windowsize 700 400", Type::Resize);
    EXPECT_EQ(std::pair(resize.x, resize.y), std::pair(700.f, 400.f));
    Renderer& renderer = window.GetRenderer();
    // This triangle fills the bottom right corner of the new size, which a drawing area of the old
    // size would not match.
    const Vertex corner[] = {{700, 400, 0, 255, 0, 255}, {600, 400, 0, 255, 0, 255}, {700, 300, 0, 255, 0, 255}};
    renderer.Present();
    renderer.Begin(window.Width(), window.Height());
    renderer.Draw(nullptr, corner, std::array{0, 1, 2});
    // The last pixel starts 4 bytes before the end, so 3 before it is its green channel.
    EXPECT_EQ(renderer.ReadPixels().pixels.at(700 * 400 * 4 - 3), 255) << "the new far corner is drawn";

    Provoke(window, "windowunmap", Type::Background);
    Provoke(window, "windowmap", Type::Foreground);
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // Without these, SDL could pick another driver or a Wayland desktop and open the window after
    // all.
    const ScopedEnvironment driver("SDL_VIDEODRIVER", ""), wayland("WAYLAND_DISPLAY", "");
    for (const char* name : {"", "no such display"}) {
        const ScopedEnvironment display("DISPLAY", name);
        EXPECT_THAT([] { Window("Probe", 540, 960); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot open the display")));
    }
}

}  // namespace
}  // namespace platform
