#pragma once

#include <memory>

#include "platform/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

/// Keeps SDL's video system running for as long as it lives.
class SdlVideo {
public:
    /// Tries the comma-separated drivers in turn; throws `std::runtime_error` when none of them starts.
    explicit SdlVideo(const char* drivers);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws `std::runtime_error` with SDL's reason for the call that has just failed.
[[noreturn]] void ThrowSdlError(const char* what);

/// Draws through one of SDL's OpenGL renderers. Its software renderer cannot blend premultiplied colours.
class SdlRenderer : public Renderer {
public:
    /// The window must outlive the renderer.
    explicit SdlRenderer(SDL_Window* window);

    std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;
    void Begin(int width, int height) override;
    void Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    Bitmap ReadPixels() override;
    void Present() override;

protected:
    SDL_Renderer* Handle() const { return m_renderer.get(); }

private:
    SdlPointer<SDL_Renderer> m_renderer;
    int m_width = 0;
    int m_height = 0;
    bool m_failureReported = false;
};

}  // namespace platform
