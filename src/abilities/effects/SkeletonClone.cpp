/*
 * Keeps one child node that draws the source figure through a handle, so the copy holds no pose of
 * its own.
 */
#include "abilities/effects/SkeletonClone.h"

#include "engine/animation/Skeleton.h"

SkeletonCloneRenderer::SkeletonCloneRenderer(Skeleton& source) : m_source(&source) {}

void SkeletonCloneRenderer::Draw(engine::Painter& painter) {
    // Nothing is drawn once the source has gone.
    if (m_source) m_source->DrawTinted(painter, GetColor());
}

void SkeletonClone::Initialize(Skeleton* source, bool isPosSync) {
    Cleanup();
    if (!source) return;
    Node& copy = GetNode().AddChild(GetNode().Name() + " Ghost").SetLocalScale(source->GetNode().LocalScale());
    if (isPosSync) copy.SetPosition(source->GetNode().Position()).SetLocalDepth(0);
    cloneRenderer = &copy.Add<SkeletonCloneRenderer>(*source);
}

void SkeletonClone::SetMatColor(Color color) {
    if (cloneRenderer) cloneRenderer->SetColor(color);
}

void SkeletonClone::Cleanup() {
    // The pointer is cleared as the child is destroyed, so a second Cleanup or a later SetMatColor
    // does nothing.
    if (cloneRenderer) std::exchange(cloneRenderer, nullptr)->GetNode().Destroy();
}
