#pragma once

#include <vector>

#include "engine/draw/Painter.h"

namespace engine {

class Camera;
class Component;
class Node;
class Scene;

/// Draws a scene: the world from far to near, then the canvas in hierarchy order. Building the batches needs no
/// renderer, and its buffers are kept from frame to frame.
class SceneDrawer {
public:
    void Build(Scene& scene);
    /// Sends what was built last to the renderer, as a new frame.
    void Submit(platform::Renderer& renderer) const;

    const Painter& Result() const { return m_painter; }

private:
    /// What a node hands down to its components and children.
    struct Inherited {
        Affine toWorld;
        float depth = 0;
        float opacity = 1;
        bool isMaskable = false;
        Rect clip;  ///< Pixels.
    };
    struct Entry {
        Component* component;
        Inherited state;
    };
    struct PlacedMask {
        Rect area;  ///< Pixels.
        float depth;
        float reach;
    };

    void BuildTree(const Node& root, const Camera& camera, bool isWorld);
    /// Makes the textures of the pages that the frame draws and has not drawn before.
    void MakeTextures(platform::Renderer& renderer) const;
    void Collect(const Node& node, Inherited state, const Affine& projection);

    Painter m_painter;
    Vec2 m_screenSize{0};
    std::vector<Entry> m_entries;
    std::vector<std::pair<float, int>> m_order;  ///< Negated depth and index of each entry.
    std::vector<PlacedMask> m_masks;
    std::vector<Rect> m_masksInFront;
};

}  // namespace engine
