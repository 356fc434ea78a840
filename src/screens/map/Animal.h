#pragma once

#include "engine/Input.h"
#include "frame/Engine.h"

/// One animal figure, a copy from the screens' pool. It stands on its node's origin and faces right.
class Animal final : public Component, public engine::PointerHandler {
public:
    /// A copy of the template in the middle of `parent`, at full size; null without a template.
    static Animal* Take(const Template* recipe, Node& parent);
    /// Gives the copy, if there is one, back to the pool, which makes the handle null.
    static void Release(const Handle<Animal>& animal);

    Skeleton* skeletonGraphic = nullptr;
    bool m_isClick = false;  ///< A tap makes it jump.

    /// Walks, with a jump now and then if asked.
    void Play(bool isRandomJump);
    /// Jumps without end.
    void PlayJump();
    /// Jumps once, unless it is in the air, and walks on.
    void PlayClickJump();
    /// False for the party outfit.
    void SetSkin(bool defult);
    void OnClickAnimal();

    void OnPointerClick(const engine::PointerEvent&) override { OnClickAnimal(); }

private:
    void Restart(const char* animation);
    void JumpOnce();
    Routine AnimalJump();

    engine::RoutineHandle m_randomJumps;
};
