#pragma once

#include "engine/draw/Graphic.h"
#include "frame/Engine.h"

/// Draws another node's figure, in the pose of the moment and in a colour of its own.
class SkeletonCloneRenderer final : public Graphic {
public:
    explicit SkeletonCloneRenderer(Skeleton& source);

    void Draw(engine::Painter& painter) override;

private:
    Handle<Skeleton> m_source;
};

/// Keeps a live copy of a figure on a child of its node.
class SkeletonClone final : public Component {
public:
    /// Replaces the copy; without a source it only removes it. With `isPosSync` the copy lies over the source.
    void Initialize(Skeleton* source, bool isPosSync);
    /// Tints the copy, if there is one.
    void SetMatColor(Color color);
    void Cleanup();

private:
    SkeletonCloneRenderer* cloneRenderer = nullptr;
};
