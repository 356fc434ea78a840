#include <SDL.h>

#include "platform/SdlRenderer.h"
#include "platform/Window.h"

namespace platform {
namespace {

/// SDL makes a graphics context only for a window, even one that no display shows.
struct UnseenWindow {
    UnseenWindow() {
        if (!window) ThrowSdlError("cannot draw off screen");
    }

    SdlVideo video{"offscreen"};
    SdlPointer<SDL_Window> window{SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)};
};

/// Draws into a texture, which unlike the window can take any size.
class OffscreenRenderer final : private UnseenWindow, public SdlRenderer {
public:
    OffscreenRenderer() : SdlRenderer(window.get()) {}

    void Begin(int width, int height) override {
        if (!m_frame || width != m_frameWidth || height != m_frameHeight) {
            m_frame.reset(SDL_CreateTexture(Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
            if (!m_frame || SDL_SetRenderTarget(Handle(), m_frame.get()) != 0) ThrowSdlError("cannot make a frame");
            m_frameWidth = width;
            m_frameHeight = height;
        }
        SdlRenderer::Begin(width, height);
    }

    void Present() override { SDL_RenderFlush(Handle()); }

private:
    SdlPointer<SDL_Texture> m_frame;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
};

}  // namespace

std::unique_ptr<Renderer> CreateOffscreenRenderer() {
    // SDL would turn an interrupt into a quit event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<OffscreenRenderer>();
}

}  // namespace platform
