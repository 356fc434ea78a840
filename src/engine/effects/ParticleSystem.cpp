/*
 * Works out particles afresh at each draw from the time since the start and a seed. Start fixes
 * the emission window and the seed and empties the wake; LiveParticles walks the births in that
 * window that may still be alive, and AddParticle turns each into a sprite, place, size and
 * colour. World-space systems also record their node's path in OnLateUpdate, so that a particle
 * stays where it was born.
 */
#include "engine/effects/ParticleSystem.h"

#include <limits>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

/// One of the frames that a span of the sheet reaches into. Past its end the sheet starts again.
const Sprite* PickFrame(const std::vector<const Sprite*>& frames, Between span, Random& random) {
    constexpr float kSlack = 1e-3f;  // so that 7/12 of twelve frames is 7, however it was rounded
    const auto count = static_cast<float>(frames.size());
    const auto first = static_cast<int>(span.min * count + kSlack);
    const auto end = static_cast<int>(std::ceil(span.max * count - kSlack));
    // With twelve frames a span of 0.75 to 1.25 gives the bounds 9 and 15, and a draw of 13 shows
    // frame 1. The frames must not be empty, which LiveParticles checks first.
    return frames[static_cast<std::size_t>(random.Range(first, end)) % frames.size()];
}

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

/// The solution of v' = pull - drag * v.
Flight Fly(Vec2 velocity, Vec2 pull, float drag, float time) {
    if (drag <= 0) return {(velocity + 0.5f * pull * time) * time, velocity + pull * time};
    const Vec2 terminal = pull / drag;
    // With no pull, a velocity of 10, drag 2 and time 0.5, `left` is about 0.37: the speed falls
    // to 3.7 and the offset is 10 * 0.63 / 2, about 3.2.
    const float left = std::exp(-drag * time);
    return {terminal * time + (velocity - terminal) * (1 - left) / drag, terminal + (velocity - terminal) * left};
}

/// The space of particles that stay behind: at the node and of its size, but upright.
Affine Upright(const Affine& toWorld) {
    return Affine::From(toWorld.origin, 0, Vec2(glm::length(toWorld.xAxis)));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {
    SetColor(m_settings.color);
    SetAdditive(m_settings.isAdditive);
    SetResting(true);
}

void ParticleSystem::OnCreate() {
    GetNode().ForEachNode([this](Node& node) {
        auto* system = node.Get<ParticleSystem>();
        if (system && &node != &GetNode()) m_below.push_back(system);
    });
}

void ParticleSystem::OnEnable() {
    if (m_settings.playsOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    m_emissionStart.reset();
}

void ParticleSystem::Play() {
    Start();
    for (ParticleSystem* system : m_below) system->Start();
}

void ParticleSystem::Start() {
    // Prewarming moves the start back by the longest lifetime, so the window already holds
    // particles of all ages. During a delay the start lies ahead, the time in LiveParticles is
    // negative and nothing is born yet.
    const double start = Now() + m_settings.delay - (m_settings.prewarm ? Lifetime() : 0);
    m_emissionStart = start;
    m_emissionEnd = m_settings.loops ? std::numeric_limits<double>::infinity() : start + m_settings.duration;
    m_seed = LooksRandom().Next();
    m_wake.Clear();
    SetResting(!m_settings.isInWorldSpace);
}

void ParticleSystem::Stop() {
    // An end that has already passed is kept. Stopping within the delay puts the end before the
    // start, which HasLife takes for no life at all.
    m_emissionEnd = std::min(m_emissionEnd, Now());
    for (ParticleSystem* system : m_below) system->m_emissionEnd = std::min(system->m_emissionEnd, Now());
}

void ParticleSystem::Clear() {
    m_emissionStart.reset();
    for (ParticleSystem* system : m_below) system->m_emissionStart.reset();
}

bool ParticleSystem::HasLife() const {
    return m_emissionStart && m_emissionEnd >= *m_emissionStart && Now() < m_emissionEnd + Lifetime();
}

bool ParticleSystem::IsPlaying() const {
    return HasLife() || std::ranges::any_of(m_below, &ParticleSystem::HasLife);
}

void ParticleSystem::OnLateUpdate() {
    if (HasLife()) {
        m_wake.Record(GetNode().Position(), Lifetime());
    } else {
        SetResting(true);
    }
}

std::span<ParticleSystem::Particle> ParticleSystem::LiveParticles(float artUnit) {
    m_particles.clear();
    if (!HasLife() || m_settings.frames.empty()) return {};
    const double time = Now() - *m_emissionStart;
    const double earliest = std::max(0.0, time - Lifetime());
    const double latest = std::min(time, m_emissionEnd - *m_emissionStart);
    // Calls `born` with the number and the age of each of a series of births that may still be alive.
    const auto forEachBirth = [&](double interval, auto born) {
        // Truncation may begin one birth too early; AddParticle drops it by its age. At rate 10, a
        // lifetime of 2 and time 5.05, `earliest` is 3.05 and i runs from 30 to 50; birth 30 is
        // 2.05 old and is dropped.
        for (auto i = static_cast<std::int64_t>(earliest / interval); static_cast<double>(i) * interval <= latest;
             ++i) {
            born(i, static_cast<float>(time - static_cast<double>(i) * interval));
        }
    };

    const int burst = m_settings.burst;
    if (burst > 0) {
        const bool repeats = m_settings.loops && m_settings.duration > 0;
        const float share = 1.f / static_cast<float>(burst);
        // Without repeats the interval is so long that only round 0 falls in the window. Burst
        // births get even numbers and rate births odd ones, so no two share a seed.
        forEachBirth(repeats ? m_settings.duration : std::numeric_limits<float>::max(), [&](auto round, float age) {
            for (int i = 0; i < burst; ++i) {
                // In a burst of 4, particle 1 gets the directions 0.25 to 0.5, which is 90 to 180
                // degrees of a full circle.
                const float first = static_cast<float>(i) * share;
                AddParticle({2 * (round * burst + i), age, {first, first + share}}, artUnit);
            }
        });
    }
    if (m_settings.rate > 0) {
        forEachBirth(1.0 / m_settings.rate, [&](auto i, float age) { AddParticle({2 * i + 1, age, {0, 1}}, artUnit); });
    }
    return m_particles;
}

void ParticleSystem::AddParticle(const Birth& birth, float artUnit) {
    const ParticleSettings& settings = m_settings;
    // The same number gives the same draws at every call, so a particle keeps its looks as it
    // ages. Adding or moving a draw changes the values that the later ones receive.
    Random random(m_seed + static_cast<std::uint64_t>(birth.number));
    const auto draw = [&random](Between range) { return range.At(random.Fraction()); };

    const float life = birth.age / draw(settings.lifetime);
    // Written this way round so that NaN, from age 0 over lifetime 0, is dropped too.
    if (!(life < 1)) return;

    const Sprite* sprite = PickFrame(settings.frames, m_frame, random);
    if (!sprite) return;

    const float angle = settings.direction.At(draw(birth.directions)) * kRadiansPerDegree;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Flight flight = Fly(heading * draw(settings.speed), {0, -settings.gravity}, settings.drag, birth.age);
    Vec2 position = (heading * draw(settings.radius) + flight.offset) * artUnit;
    const Vec2 area = m_area.value_or(settings.area * artUnit);
    position.x += area.x * draw({-0.5f, 0.5f});
    position.y += area.y * draw({-0.5f, 0.5f});
    // Brings the node's place at birth into the space that DrawParticles sets. If the node went
    // from x = 0 to 10 at scale 2, this adds -5, which is drawn at 10 - 2 * 5 = 0.
    if (!m_wake.IsEmpty()) position += Upright(GetNode().LocalToWorld()).Inverse() * m_wake.PlaceBefore(birth.age);

    float rotation = draw(settings.rotation);
    rotation += draw(settings.spin) * birth.age;
    if (settings.facesMotion) {
        const Vec2 motion = flight.velocity == Vec2(0) ? heading : flight.velocity;
        rotation += std::atan2(motion.y, motion.x) / kRadiansPerDegree;
    }

    Vec2 size = sprite->size * (draw(settings.size) * artUnit / std::max(sprite->size.x, sprite->size.y));
    if (!settings.sizeOverLife.empty()) size *= Vec2(Sample(settings.sizeOverLife, life));

    Color color = GetColor();
    // Halving undoes the even and odd numbering, so each series steps through the colours one by
    // one.
    if (!settings.colors.empty()) color = color * settings.colors[birth.number / 2 % std::ssize(settings.colors)];
    if (!settings.colorOverLife.empty()) color = color * Sample(settings.colorOverLife, life);
    if (!settings.alphaOverLife.empty()) color.a *= Sample(settings.alphaOverLife, life);

    m_particles.push_back({sprite, position, size, rotation, color});
}

void ParticleSystem::DrawParticles(Painter& painter, std::span<const Particle> particles) const {
    if (m_settings.isInWorldSpace) painter.SetLocalToWorld(Upright(painter.LocalToWorld()));
    for (const Particle& particle : particles) {
        painter.DrawSprite(*particle.sprite, Rect::Around(particle.size, particle.sprite->pivot), particle.color,
                           Affine::From(particle.position, particle.rotation));
    }
}

void ParticleSystem::Draw(Painter& painter) {
    painter.SetAdditive(IsAdditive());
    DrawParticles(painter, LiveParticles(painter.ArtUnit()));
}

}  // namespace engine
