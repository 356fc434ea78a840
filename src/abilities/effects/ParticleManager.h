#pragma once

#include <span>
#include <vector>

#include "abilities/effects/BaseRestore.h"

/// Plays the particle systems of a pooled effect at a place, and gives the effect back when the last particle has gone.
/// Each way of playing moves the effect to `pos`, with `z` added to the depth.
class ParticleManager final : public BaseRestore {
public:
    /// A null entry is passed over, but counts as a position.
    std::vector<ParticleSystem*> m_ListParticle;

    /// Whether an index chooses frames: the systems' sheet has `m_ImageTotalCnt` of them, in bundles of
    /// `m_ImageBundleCnt`, and system i shows frame i of the bundle.
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    /// Instead, each particle shows any of the first `m_ImageRandomCnt` frames of the bundle.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;

    void Play(Vec3 pos, int tex_index, float z);
    /// Tints every system and scales it to `size`.
    void Play(Vec3 pos, Color color, float size, float z);
    /// Deals the colours out to the systems in turn. Without any, the effect plays as it is and where it was.
    void Play(Vec3 pos, const std::vector<Color>& colors, float z);
    /// Only the system at that position, if there is one.
    void PlayOne(Vec3 pos, int index, float z);

    /// Puts the template's colours back, whether the effect has run out or the end of a stage has cut it short.
    void OnDisable() override;

private:
    /// The entries of the list that are not null.
    auto Systems() const;
    void Stop();
    void Play();
    void MoveTo(Vec3 pos, float z);
    void OneMatSystem(int tex_index);
    void Tint(std::span<const Color> colors);
    void ParticleDestroy();

    std::vector<Color> baseColors;  ///< Of the systems before the first tinting.
};
