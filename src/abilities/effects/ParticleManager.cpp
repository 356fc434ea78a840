/*
 * Starts a pooled effect's particle systems at a place and sets when it goes back. Each public way
 * of playing stops the systems first, then moves, tints or picks frames, starts them and sets the
 * restore time last. The first tinting records the systems' own colours, from which OnDisable puts
 * them back.
 */
#include "abilities/effects/ParticleManager.h"

#include <ranges>

#include "engine/effects/ParticleSystem.h"
#include "frame/Debug.h"

auto ParticleManager::Systems() const {
    return m_ListParticle | std::views::filter([](const ParticleSystem* system) { return system != nullptr; });
}

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
    Stop();
    MoveTo(pos, z);
    if (m_One_MatSystem) OneMatSystem(tex_index);
    Play();
    ParticleDestroy();
}

void ParticleManager::Play(Vec3 pos, Color color, float size, float z) {
    Stop();
    MoveTo(pos, z);
    Tint({&color, 1});
    for (ParticleSystem* system : Systems()) system->GetNode().SetLocalScale(size);
    Play();
    ParticleDestroy();
}

void ParticleManager::Play(Vec3 pos, const std::vector<Color>& colors, float z) {
    Stop();
    // Tint takes its turn modulo the number of colours, so an empty list must not reach it.
    if (!colors.empty()) {
        MoveTo(pos, z);
        Tint(colors);
    }
    Play();
    ParticleDestroy();
}

void ParticleManager::PlayOne(Vec3 pos, int index, float z) {
    Stop();
    MoveTo(pos, z);
    if (index >= 0 && index < std::ssize(m_ListParticle) && m_ListParticle[index]) m_ListParticle[index]->Play();
    ParticleDestroy();
}

void ParticleManager::Stop() {
    for (ParticleSystem* system : Systems()) system->Stop();
}

void ParticleManager::Play() {
    for (ParticleSystem* system : Systems()) system->Play();
}

void ParticleManager::MoveTo(Vec3 pos, float z) {
    GetNode().SetPosition(pos + Vec3(0, 0, z));
}

void ParticleManager::OneMatSystem(int tex_index) {
    if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) {
        Util::Debug::LogError("EffectManager Setting " + GetNode().Name());
        return;
    }
    const auto fraction = [this](int frame) { return static_cast<float>(frame) / static_cast<float>(m_ImageTotalCnt); };
    const int first = tex_index * m_ImageBundleCnt;
    // With 12 frames in bundles of 3 and 4 random ones, index 2 gives frames 6 to 10, or 0.5 to
    // 0.83 of the sheet. Index 3 would end at 13, past the sheet, so its range shrinks to frame 9
    // alone.
    const int end = first + m_ImageRandomCnt > m_ImageTotalCnt ? first : first + m_ImageRandomCnt;
    for (int i = 0; i < std::ssize(m_ListParticle); ++i) {
        if (!m_ListParticle[i]) continue;
        m_ListParticle[i]->SetFrame(m_ImageRandom ? engine::Between(fraction(first), fraction(end))
                                                  : engine::Between(fraction(first + i)));
    }
}

void ParticleManager::Tint(std::span<const Color> colors) {
    // Later tintings must not record again, as they would read a tint instead of the template's
    // colour.
    const bool isFirstTinting = baseColors.empty();
    std::size_t turn = 0;
    for (ParticleSystem* system : Systems()) {
        if (isFirstTinting) baseColors.push_back(system->GetColor());
        system->SetTint(colors[turn++ % colors.size()]);
    }
}

void ParticleManager::ParticleDestroy() {
    float DestroyItem = 0;
    for (const ParticleSystem* system : Systems()) {
        // A particle may be born as emission ends and still live its full time: 2 seconds and 0.5
        // of life need 2.5.
        DestroyItem = std::max(DestroyItem, system->Duration() + system->Lifetime());
    }
    SetRestoreTime(DestroyItem);
}

void ParticleManager::OnDisable() {
    // Before a tinting there is nothing to put back. Equal sizes also mean that no entry was null,
    // so i names the same system in both lists.
    if (baseColors.size() != m_ListParticle.size()) return;
    for (std::size_t i = 0; i < baseColors.size(); ++i) m_ListParticle[i]->SetColor(baseColors[i]);
}
