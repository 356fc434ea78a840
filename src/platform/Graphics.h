#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

/// A picture in memory: RGBA bytes with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A corner of a triangle: pixels from the top left, a premultiplied tint, texture coordinates from 0 to 1.
/// A tint whose alpha is 0 but whose colour is not adds light, so glows need no blend mode of their own.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// A picture on the graphics device, sampled linearly. It must not outlive the renderer that made it.
class Texture {
public:
    virtual ~Texture() = default;

    /// Replaces the pixels under `bitmap` placed with its top left corner at (x, y).
    virtual void Update(int x, int y, const Bitmap& bitmap) = 0;
};

/// Draws textured triangles with premultiplied blending, into a window or off screen.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;

    /// Starts a frame of that many pixels, cleared to black.
    virtual void Begin(int width, int height) = 0;
    /// One draw call. Without a texture the triangles are filled with their tint.
    virtual void Draw(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// What has been drawn since `Begin`.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;
};

}  // namespace platform
