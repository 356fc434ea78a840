#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/Graphics.h"

namespace platform {

/// A display's mode: pixels, and frames a second (0 when unknown).
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// The game's resizable desktop window, with its renderer and its input. Minimising and restoring it are reported as
/// going to the background and returning. Its renderer does not wait for the display: the caller paces the frames.
class Window {
public:
    /// A size that does not fit the desktop is scaled down, keeping its shape.
    /// Throws `std::runtime_error`, with a message fit for the player, when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// The next event, when one is waiting.
    std::optional<Event> PollEvent();
    /// Sleeps until there is an event or the time is up.
    std::optional<Event> WaitEvent(std::chrono::milliseconds timeout);

    Renderer& GetRenderer();
    /// What draws the window, for the player to tell support.
    std::string GraphicsVersion() const;

    /// The size of the drawing area in pixels.
    int Width() const;
    int Height() const;
    /// Asks for another size, fitted to the desktop like the first; a `Resize` event tells what came of it.
    void SetSize(int width, int height);

    void SetIcon(const Bitmap& icon);
    /// Keeps the screen from dimming or sleeping.
    void SetKeepAwake(bool awake);
    /// The mode of the display that the window is on.
    Resolution DisplayResolution() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Shows the message in a box of its own, and waits for the player to close it, where there is a display; elsewhere it
/// does nothing. For what stops the game before its window opens.
void ShowErrorBox(const std::string& title, const std::string& message);

/// A renderer that needs no display and draws frames of any size, to be fetched with `ReadPixels`.
/// Not for use while a `Window` is open. Throws `std::runtime_error` when the machine has no usable graphics library.
std::unique_ptr<Renderer> CreateOffscreenRenderer();

}  // namespace platform
