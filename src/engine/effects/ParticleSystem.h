#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/draw/Graphic.h"
#include "engine/effects/Wake.h"

namespace engine {

struct Sprite;

/// A number that each particle draws for itself: `{2, 5}`, or just `3`.
struct Between {
    Between(float value = 0) : min(value), max(value) {}  // NOLINT(google-explicit-constructor): that is its purpose
    Between(float low, float high) : min(low), max(high) {}

    float At(float fraction) const { return min + (max - min) * fraction; }

    float min;
    float max;
};

/// What a particle system gives off. Lengths are art units (72 to a cell on the board, canvas units on the canvas),
/// times are seconds, and angles are degrees anticlockwise from the right.
struct ParticleSettings {
    /// The sheet. Each particle shows one frame, any of them unless the system is told otherwise.
    std::vector<const Sprite*> frames;

    int burst = 0;         ///< Particles born together at the start, spread evenly over `direction`.
    float rate = 0;        ///< Particles born each second of the duration.
    float delay = 0;       ///< Before the start.
    float duration = 0;    ///< Of the emission, from the start.
    bool loops = false;    ///< Emits until stopped, with the burst once in every duration.
    bool prewarm = false;  ///< A loop looks from the first as if it had been going for a while.
    bool playsOnEnable = false;
    Between lifetime = 1;

    Vec2 area{0};  ///< Particles are born anywhere in a box of this size,
    Between direction{0, 360};
    Between radius;  ///< and this far out along their direction.
    Between speed;
    float gravity = 0;            ///< Downwards.
    float drag = 0;               ///< Speed falls to about a third in 1 / `drag` seconds.
    bool isInWorldSpace = false;  ///< Particles stay behind when the node moves, and do not turn with it.

    Between size = 20;  ///< Of the frame's longer side.
    Between rotation;
    Between spin;
    bool facesMotion = false;    ///< The frame's right side leads.
    Keys<Scaling> sizeOverLife;  ///< A factor, keyed from 0 at birth to 1 at death.
    Keys<float> alphaOverLife;
    Keys<Color> colorOverLife;
    Color color;                ///< The start colour, which `SetColor` changes.
    std::vector<Color> colors;  ///< Further tints, dealt out to the particles in turn.
    bool isAdditive = false;
};

/// Sprays sprites, on the board or on the canvas. Its colour is the particles' start colour.
///
/// Nothing is simulated: each particle is a function of the time since `Play` and of a seed, worked out when it is
/// drawn. Only a system in world space does anything from step to step, which is to note where it has been.
/// `Play`, `Stop` and `Clear` also reach the systems that the template has below this one.
class ParticleSystem final : public Graphic {
public:
    /// In the system's own units.
    struct Particle {
        const Sprite* sprite;
        Vec2 position;
        Vec2 size;
        float rotation;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings settings);

    /// Starts afresh, without the particles of an earlier play.
    void Play();
    /// Ends the emission; the particles that are there live on.
    void Stop();
    /// Ends the emission and removes the particles, as does ceasing to run.
    void Clear();
    /// While it emits or a particle may be alive.
    bool IsPlaying() const;

    /// Seconds from `Play` to the end of the emission, or of its first round.
    float Duration() const { return m_settings.delay + m_settings.duration; }
    /// The longest a particle lives.
    float Lifetime() const { return m_settings.lifetime.max; }

    /// Takes the red, green and blue of `color` for the start colour and keeps its alpha.
    void SetTint(Color color) { SetColor(color.WithAlpha(GetColor().a)); }
    /// Chooses the frame, as a fraction of the sheet from 0 for the first; or the span that each particle draws from.
    void SetFrame(Between fraction) { m_frame = fraction; }
    Between Frame() const { return m_frame; }
    /// Replaces the settings' `area`, in the node's own units.
    void SetArea(Vec2 size) { m_area = size; }

    /// The particles as they are now, given the size of an art unit. The caller may change them; they last until the
    /// next call.
    std::span<Particle> LiveParticles(float artUnit);
    /// Draws such particles, for a painter that is in this system's own space.
    void DrawParticles(Painter& painter, std::span<const Particle> particles) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    /// One particle's share of the emission.
    struct Birth {
        std::int64_t number;
        float age;
        Between directions;  ///< As fractions of the settings' range.
    };

    void Start();
    bool HasLife() const;
    void AddParticle(const Birth& birth, float artUnit);

    ParticleSettings m_settings;
    std::vector<ParticleSystem*> m_below;
    Between m_frame{0, 1};
    std::optional<Vec2> m_area;
    std::optional<double> m_emissionStart;  ///< Game time; nothing when cleared.
    double m_emissionEnd = 0;
    std::uint64_t m_seed = 0;
    Wake m_wake;
    std::vector<Particle> m_particles;
};

}  // namespace engine
