#include "match/layers/EdgePanels.h"

#include "engine/effects/ParticleSystem.h"
#include "frame/widgets/UIMask.h"

void WarpPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_mask->GetNode().SetLocalDepth(m_maskDepth - GetNode().LocalPosition().z);
}

void WarpPanel::PlayEffect() {
    if (!Particle->IsPlaying()) Particle->Play();
}
