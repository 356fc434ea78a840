#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace platform {
class Renderer;
class Texture;
}  // namespace platform

namespace engine {

/// The size of an art unit in the world.
inline constexpr float kWorldArtUnit = 0.01f;

/// A page of pictures. Triangles are batched by page, and its texture is made only when one is really drawn.
class Page {
public:
    virtual ~Page() = default;
    /// The bytes of picture that are still to be decoded before the texture can be made; 0 when there are none.
    virtual std::size_t PendingBytes() const { return 0; }
    /// Decodes them ahead of `GetTexture`. Different pages may do so on different threads at once.
    virtual void Decode() {}
    virtual platform::Texture& GetTexture(platform::Renderer& renderer) = 0;
};

/// A picture on an atlas page. Its measures are *art units*: one unit on the canvas, a hundredth of one in the world.
/// Sprites belong to the application and are passed around as pointers.
struct Sprite {
    std::string name;
    Page* page = nullptr;
    Vec2 uvMin{0};  ///< The texture coordinates of its lower left corner.
    Vec2 uvMax{0};  ///< Those of its upper right corner.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec2 borderMin{0};  ///< The left and bottom margins that nine-slicing does not stretch.
    Vec2 borderMax{0};  ///< The right and top ones.

    /// The texture coordinates of a point given from 0 to 1 from the lower left.
    Vec2 UvAt(Vec2 point) const { return uvMin + (uvMax - uvMin) * point; }
    bool IsSliced() const { return borderMin + borderMax != Vec2(0); }
};

/// Null when there is no sprite of that name.
const Sprite* FindSprite(std::string_view name);
/// For templates, where a wrong name is a mistake: throws `std::runtime_error` when there is no such sprite.
const Sprite* GetSprite(std::string_view name);

}  // namespace engine
