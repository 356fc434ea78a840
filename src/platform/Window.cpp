/*
 * Opens the game's SDL window and turns SDL's events into the game's own. The window, its renderer
 * and the video driver live in one state object, built in that object's constructor and torn down
 * with it. Polling and waiting both take events from SDL's queue and pass them through one
 * translation, which drops those of no use and remembers whether the window is minimised. Sizes
 * are asked for in SDL's points, while sizes and pointer positions reported to the game are in
 * pixels. The error box works without a window.
 */
#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "platform/Environment.h"
#include "platform/Png.h"
#include "platform/SdlRenderer.h"

namespace platform {
namespace {

// For both sides, in the units of SDL's window size.
constexpr int kMinimumSide = 240;
/// Of the desktop's free area, so that the title bar stays in reach.
constexpr double kMaxDesktopShare = 0.92;

/// Left to itself, SDL falls back on a driver that shows nothing and the game would run unseen.
std::string DisplayDrivers() {
    // A driver that the user has chosen is taken as it is, without looking for a display.
    if (std::string chosen = Environment("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    const bool x11 = !Environment("DISPLAY").empty();
    const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
    // Thrown while the first member of `State` is being built, before any window is tried.
    if (!x11 && !wayland) throw std::runtime_error("cannot open the display: the game needs a graphical desktop");
    if (x11 && wayland) return "x11,wayland";
    return x11 ? "x11" : "wayland";
}

/// Whether a window of SDL's would be seen.
bool HasDisplay() {
    // Unlike `DisplayDrivers`, this also checks a chosen driver against its display, and it does
    // not throw. With "wayland" chosen and only DISPLAY set, the answer is no; with nothing
    // chosen, either display will do.
    const std::string chosen = Environment("SDL_VIDEODRIVER");
    const auto usable = [&](const char* driver, const char* variable) {
        return !Environment(variable).empty() && (chosen.empty() || chosen.find(driver) != std::string::npos);
    };
    return usable("x11", "DISPLAY") || usable("wayland", "WAYLAND_DISPLAY");
}

SDL_Point FitToDesktop(int display, int width, int height) {
    SDL_Rect desktop;
    // Without known bounds the size stays as asked.
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0 || SDL_RectEmpty(&desktop)) return {width, height};
    // One factor for both sides keeps the shape, and the 1.0 keeps a small window from being
    // enlarged. On a free area of 1920 x 1080, a window of 1600 x 1200 has the factors 1.104 and
    // 0.828; the smaller one makes it 1325 x 994.
    const double scale = std::min({1.0, kMaxDesktopShare * desktop.w / width, kMaxDesktopShare * desktop.h / height});
    return {static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale))};
}

SDL_Window* OpenWindow(const std::string& title, int width, int height) {
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL asks an X11 desktop to suspend its compositor for the window. The hint is read
    // when the window is created, so it must be set before.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // There is no window yet whose display could be asked for, so the first display counts.
    const SDL_Point size = FitToDesktop(0, width, height);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, kMinimumSide, kMinimumSide);
    return window;
}

// Left and right keys, and the two Enter keys, become one. Letters and digits are `Other`; what
// they type arrives separately as text events.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return Key::Other;
    }
}

// Nothing for further buttons, such as those on the side of a mouse; `Translate` drops their
// events.
std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<Event> KeyEvent(const SDL_KeyboardEvent& source) {
    const Key key = KeyOf(source.keysym.sym);
    // A held back key must not close one window after another.
    if (source.repeat && key != Key::Backspace && key != Key::Delete) return std::nullopt;
    // Holding Escape gives one `KeyDown` and, on release, one `KeyUp`; holding Backspace or Delete
    // gives a `KeyDown` for each repeat as well.
    return Event{.type = source.state == SDL_PRESSED ? Event::Type::KeyDown : Event::Type::KeyUp, .key = key};
}

}  // namespace

struct Window::State {
    State(const std::string& title, int width, int height)
        : video(DisplayDrivers().c_str()), window(OpenWindow(title, width, height)), renderer(window.get()) {}

    // Asked of SDL each time rather than stored, so it needs no update when the window changes.
    SDL_Point PixelSize() const {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    // SDL returns a negative number on failure; the first display then stands in.
    int Display() const { return std::max(0, SDL_GetWindowDisplayIndex(window.get())); }

    /// SDL gives positions in the desktop's points, which are larger than pixels on a dense display.
    Event PointerEvent(Event::Type type, int x, int y) const {
        int points = 0;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        // A window 800 points wide with 1600 pixels has the scale 2, so the point (100, 50)
        // becomes the pixel (200, 100). The ratio of the widths serves both axes, and the lower
        // limit of 1 prevents a division by zero.
        const float scale = static_cast<float>(PixelSize().x) / static_cast<float>(std::max(points, 1));
        return {.type = type, .x = static_cast<float>(x) * scale, .y = static_cast<float>(y) * scale};
    }

    /// SDL also says "restored" when a window stops being maximised, so only changes are passed on.
    std::optional<Event> SetMinimised(bool now) {
        if (minimised == now) return std::nullopt;
        minimised = now;
        return Event{now ? Event::Type::Background : Event::Type::Foreground};
    }

    std::optional<Event> WindowEvent(const SDL_WindowEvent& source) {
        switch (source.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                // The size in SDL's event is in points, so the pixels are asked for instead. They
                // travel in the event's `x` and `y`.
                const SDL_Point size = PixelSize();
                return Event{Event::Type::Resize, static_cast<float>(size.x), static_cast<float>(size.y)};
            }
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            // Each of these three shows that the window is visible again. When it was not
            // minimised, `SetMinimised` makes nothing of them.
            case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
            case SDL_WINDOWEVENT_LEAVE: return Event{Event::Type::PointerLeave};
            default: return std::nullopt;
        }
    }

    /// Nothing for an event that the game has no use for.
    std::optional<Event> Translate(const SDL_Event& source) {
        // Not const, because a window event may change `minimised`.
        switch (source.type) {
            case SDL_QUIT: return Event{Event::Type::Quit};
            case SDL_WINDOWEVENT: return WindowEvent(source.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return KeyEvent(source.key);
            case SDL_TEXTINPUT: {
                const char character = source.text.text[0];
                // Only printable ASCII passes. The first byte of a longer UTF-8 character, such as
                // 0xC3, is dropped whether `char` is signed, and the byte negative, or unsigned,
                // and the byte above '~'.
                if (character < ' ' || character > '~') return std::nullopt;
                return Event{.type = Event::Type::Text, .character = character};
            }
            case SDL_MOUSEMOTION: return PointerEvent(Event::Type::PointerMove, source.motion.x, source.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const std::optional<MouseButton> button = ButtonOf(source.button.button);
                if (!button) return std::nullopt;
                const auto type =
                    source.button.state == SDL_PRESSED ? Event::Type::PointerDown : Event::Type::PointerUp;
                Event event = PointerEvent(type, source.button.x, source.button.y);
                event.button = *button;
                return event;
            }
            case SDL_MOUSEWHEEL: {
                Event event = PointerEvent(Event::Type::Wheel, source.wheel.mouseX, source.wheel.mouseY);
                // The precise value keeps the fractions of a step that touchpads and smooth wheels
                // send.
                event.wheel = source.wheel.preciseY;
                return event;
            }
            default: return std::nullopt;
        }
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The window needs the video driver, and the renderer's constructor is given the
    // window.
    SdlVideo video;
    SdlPointer<SDL_Window> window;
    SdlRenderer renderer;
    bool minimised = false;
};

Window::Window(const std::string& title, int width, int height)
    : m_state(std::make_unique<State>(title, width, height)) {}

Window::~Window() = default;

std::optional<Event> Window::PollEvent() {
    // Goes on past events that translate to nothing, so an empty result means that the queue is
    // empty, not that one event was dropped.
    for (SDL_Event source; SDL_PollEvent(&source);) {
        if (std::optional<Event> event = m_state->Translate(source)) return event;
    }
    return std::nullopt;
}

std::optional<Event> Window::WaitEvent(std::chrono::milliseconds timeout) {
    // The deadline is fixed once, so that a stream of dropped events, each of which ends SDL's
    // wait, cannot stretch the total time.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Never negative, since SDL takes -1 as a wait without end. With 0 it still hands out what is
    // already queued.
    for (SDL_Event source; SDL_WaitEventTimeout(&source, static_cast<int>(std::max<long>(timeout.count(), 0)));) {
        if (std::optional<Event> event = m_state->Translate(source)) return event;
        // Rounded up, so that a remainder of 0.4 ms is waited for as 1 ms rather than spun through
        // with 0.
        timeout = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    }
    return std::nullopt;
}

Renderer& Window::GetRenderer() {
    return m_state->renderer;
}

std::string Window::GraphicsVersion() const {
    // SDL finds the renderer through the window it draws to. The result is empty when it cannot
    // describe it.
    SDL_RendererInfo info{};
    const bool isKnown = SDL_GetRendererInfo(SDL_GetRenderer(m_state->window.get()), &info) == 0;
    return isKnown ? info.name : "";
}

int Window::Width() const {
    return m_state->PixelSize().x;
}

int Window::Height() const {
    return m_state->PixelSize().y;
}

void Window::SetSize(int width, int height) {
    const SDL_Point size = FitToDesktop(m_state->Display(), width, height);
    // Worked out before the window changes size, since its centre may then fall on another display
    // than the one it was fitted to.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(m_state->Display()));
    SDL_SetWindowSize(m_state->window.get(), size.x, size.y);
    SDL_SetWindowPosition(m_state->window.get(), centred, centred);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface only borrows these pixels, so they must live until it is freed. SDL keeps its
    // own copy of the icon.
    std::vector<std::uint8_t> pixels = StraightAlphaPixels(icon);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(m_state->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetKeepAwake(bool awake) {
    // SDL holds this setting for the whole program, not for one window.
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Resolution Window::DisplayResolution() const {
    // Stays all zero when SDL cannot tell the mode.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(m_state->Display(), &mode);
    return {mode.w, mode.h, mode.refresh_rate};
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // SDL allows this call before it is initialised, which is why it can report that the window
    // failed to open.
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
