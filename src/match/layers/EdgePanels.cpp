/*
 * Sets up the pictures of food exits and warp ends and plays their effects on request.
 */
#include "match/layers/EdgePanels.h"

#include "engine/effects/ParticleSystem.h"
#include "frame/widgets/SpriteAnimation.h"
#include "frame/widgets/UIMask.h"

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    if (m_SpriteAnim) m_SpriteAnim->Stop();
}

void FoodArvPanel::PlaySpriteAni() {
    if (!m_SpriteAnim) return Panel::PlaySpriteAni();
    m_SpriteAnim->loop = false;
    m_SpriteAnim->ResetToBeginning();
    // The handle covers an animation that has gone before its end is reported.
    m_SpriteAnim->Play([animation = Handle(m_SpriteAnim)] {
        if (animation) animation->Stop();
    });
}

void WarpPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    // Takes off the panel's own depth: with the panel at 0.3, a mask depth of 0.1 becomes -0.2
    // locally.
    m_mask->GetNode().SetLocalDepth(m_maskDepth - GetNode().LocalPosition().z);
}

void WarpPanel::Brust(Board* /*arroundRoot*/, Answer Complete) {
    Complete(true, this);
}

void WarpPanel::PlayEffect() {
    // An effect that is still running is not started afresh.
    if (!Particle->IsPlaying()) Particle->Play();
}
