/*
 * Drives a pooled animal figure through its skeleton's walk and jump animations. Play and PlayJump
 * go through Restart, which ends whatever ran before, while single jumps cut into the walk and
 * queue it again behind them. The public methods check for a skeleton, so Restart, JumpOnce and
 * the routine rely on having one.
 */
#include "screens/map/Animal.h"

#include "engine/animation/Skeleton.h"
#include "frame/ObjectPool.h"

Animal* Animal::Take(const Template* recipe, Node& parent) {
    if (!recipe) return nullptr;
    auto* animal = UIObjectPool::Instance()->GetObject<Animal>(recipe, parent);
    animal->GetNode().Anchor(anchor::kCenter).SetLocalScale(1);
    return animal;
}

void Animal::Release(const Handle<Animal>& animal) {
    if (!animal) return;
    // The collection shows outfits that have not been bought, and not every next user chooses a skin.
    animal->SetSkin(true);
    UIObjectPool::Instance()->Restore(animal->GetNode());
}

void Animal::Play(bool isRandomJump) {
    if (!skeletonGraphic) return;
    Restart("walk");
    if (isRandomJump) m_randomJumps = StartRoutine(AnimalJump());
}

void Animal::PlayJump() {
    if (skeletonGraphic) Restart("jump");
}

void Animal::PlayClickJump() {
    if (skeletonGraphic && (skeletonGraphic->IsComplete() || skeletonGraphic->AnimationName() != "jump")) JumpOnce();
}

void Animal::SetSkin(bool defult) {
    if (skeletonGraphic) skeletonGraphic->SetSkin(defult ? "01" : "02");
}

void Animal::OnClickAnimal() {
    if (m_isClick) PlayClickJump();
}

void Animal::Restart(const char* animation) {
    // Without this, random jumps from an earlier Play would go on and break into the new loop.
    m_randomJumps.Stop();
    skeletonGraphic->ClearTracks();
    skeletonGraphic->Play(animation, {.loops = true});
}

void Animal::JumpOnce() {
    skeletonGraphic->Play("jump");
    skeletonGraphic->Queue("walk", {.loops = true});
}

Routine Animal::AnimalJump() {
    while (true) {
        // The wait comes first, so a fresh walk lasts at least five seconds before its first
        // random jump.
        co_await Seconds(LooksRandom().Range(5.f, 10.f));
        JumpOnce();
    }
}
