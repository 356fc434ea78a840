/*
 * Draws the live particles of a system a second time, as black copies shifted, shrunk and thinned
 * by the owner's three settings. OnCreate adds the child that does so, unless shadows are off.
 */
#include "abilities/effects/ParticleShadow.h"

#include "abilities/effects/EffectManager.h"
#include "engine/draw/Painter.h"
#include "engine/effects/ParticleSystem.h"

/// Stands on a node of its own, which puts it behind the particles.
class ParticleShadow::Twins final : public Component {
public:
    explicit Twins(const ParticleShadow& shadow) : m_shadow(shadow) {}

    void Draw(engine::Painter& painter) override {
        const auto particles = m_shadow.m_System->LiveParticles(painter.ArtUnit());
        for (ParticleSystem::Particle& particle : particles) {
            particle.position.y += m_shadow.m_Height;
            particle.size *= m_shadow.m_Size;
            // The twin fades along with its particle: alpha 0.8 becomes 0.4 at the default half.
            particle.color = engine::kBlack.WithAlpha(particle.color.a * m_shadow.m_Alpha);
        }
        m_shadow.m_System->DrawParticles(painter, particles);
    }

private:
    const ParticleShadow& m_shadow;
};

void ParticleShadow::OnCreate() {
    constexpr float kBehind = 0.005f;
    if (!EffectManager::Instance()->Shadow) return;
    // Set before the child is added, since its Draw reads the system through the owner.
    m_System = GetNode().Get<ParticleSystem>();
    m_Shadow = &GetNode().AddChild("shadow").SetLocalDepth(kBehind).Add<Twins>(*this);
}
