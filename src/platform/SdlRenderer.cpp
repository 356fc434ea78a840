/*
 * Implements the renderer and its textures on SDL's 2D render API, and owns SDL's objects through
 * smart pointers. `Begin` records the frame size that `ReadPixels` later uses, so it has to come
 * first. Textured triangles blend by their texture's mode and plain ones by the renderer's, so
 * both are given the same premultiplied mode. Failures in creating things or reading back throw,
 * while a failed draw is only logged.
 */
#include "platform/SdlRenderer.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kBytesPerPixel = 4;

// The result is source + target * (1 - source alpha). A source of 40 with alpha 0 over 100 gives
// 140, which is how glows add light.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, const Bitmap& bitmap)
        : m_texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                      bitmap.height)) {
        if (!m_texture) ThrowSdlError("cannot create a texture");
        SDL_SetTextureBlendMode(Handle(), PremultipliedBlending());
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
        // A new texture's content is undefined until it is written, so the whole of it is filled
        // here.
        Update(0, 0, bitmap);
    }

    void Update(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(Handle(), &area, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
    }

    SDL_Texture* Handle() const { return m_texture.get(); }

private:
    SdlPointer<SDL_Texture> m_texture;
};

}  // namespace

SdlVideo::SdlVideo(const char* drivers) {
    // The driver is chosen during initialisation, so the hint comes first. Override priority makes
    // it win over the environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open the display");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The video system is counted by reference, and SDL as a whole is shut down only once no
    // subsystem is left running.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SdlRenderer::SdlRenderer(SDL_Window* window) : m_renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
    // Setting the blend mode is also the test for a usable renderer: one that cannot blend this
    // way refuses it here, before anything is drawn.
    if (!m_renderer || SDL_SetRenderDrawBlendMode(Handle(), PremultipliedBlending()) != 0) {
        ThrowSdlError("cannot draw without OpenGL");
    }
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& bitmap) {
    return std::make_unique<SdlTexture>(Handle(), bitmap);
}

void SdlRenderer::Begin(int width, int height) {
    m_width = width;
    m_height = height;
    SDL_SetRenderDrawColor(Handle(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Handle());
}

void SdlRenderer::Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // `front` below needs at least one vertex.
    if (vertices.empty() || indices.empty()) return;

    constexpr int kStride = sizeof(Vertex);
    // SDL reads positions, colours and texture coordinates from the same array, each starting at
    // its field in the first vertex and stepping by a whole `Vertex`. The four tint bytes must
    // stay adjacent and in this order to pass as an `SDL_Color`.
    const Vertex& first = vertices.front();
    const int result = SDL_RenderGeometryRaw(Handle(), texture ? static_cast<SdlTexture*>(texture)->Handle() : nullptr,
                                             &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.r), kStride,
                                             &first.u, kStride, static_cast<int>(vertices.size()), indices.data(),
                                             static_cast<int>(indices.size()), sizeof(int));
    // Reported once in the renderer's life, since the same failure could recur with every batch of
    // every frame.
    if (result != 0 && !m_failureReported) {
        LogError(std::string("a batch was not drawn: ") + SDL_GetError());
        m_failureReported = true;
    }
}

Bitmap SdlRenderer::ReadPixels() {
    Bitmap bitmap{m_width, m_height};
    bitmap.pixels.resize(static_cast<std::size_t>(m_width) * m_height * kBytesPerPixel);
    const SDL_Rect area{0, 0, m_width, m_height};
    // To be called before `Present`, after which the content of a window's back buffer is no
    // longer defined.
    if (SDL_RenderReadPixels(Handle(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), m_width * kBytesPerPixel)) {
        ThrowSdlError("cannot read the frame");
    }
    return bitmap;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(Handle());
}

}  // namespace platform
