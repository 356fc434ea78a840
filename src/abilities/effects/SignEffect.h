#pragma once

#include "frame/Engine.h"

class Item;
class SkeletonClone;

/// The blink of something that is about to go off: a copy of its sprite or figure, attached just in front of it, that
/// goes from black to its own colours and back every fifth of a second.
class SignEffect final : public Component {
public:
    SpriteRenderer* m_Sr = nullptr;

    void Play(SpriteRenderer& render, float time, float size);
    /// Follows the piece's sprite when that changes.
    void Play(Item& item, float time, float size);
    void ReStore();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Item> m_Item;
    SkeletonClone* skeletonClone = nullptr;
};
