/*
 * Shows a figure whose pose is a function of the clock. Playing and queueing only record clips
 * with their start times. Drawing starts from the set-up pose, applies the current clip of each
 * track, chains the bones to their parents and then draws the sprites. Since nothing is advanced
 * between draws, a queued clip takes over simply because its start time has been reached.
 */
#include "engine/animation/Skeleton.h"

#include "engine/Time.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

/// Lets a length that is a whole number of steps count as played in that step, however it was rounded.
constexpr double kTimeSlack = 1e-4;

}  // namespace

// `m_data` is declared before `m_sprites`, so it is already set when the sprites are copied from
// it. It must not be null.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)), m_sprites(m_data->m_sprites) {}

void Skeleton::SetSkin(std::string_view skin) {
    m_sprites = m_data->m_sprites;
    AddSkin(skin);
}

void Skeleton::AddSkin(std::string_view skin) {
    const auto found = std::ranges::find(m_data->m_skins, skin, &SkeletonData::Dress::name);
    if (found == m_data->m_skins.end()) return;
    // A piece without a sprite stores null here, which hides what the bone wore before.
    for (const auto& [bone, sprite] : found->sprites) m_sprites[bone] = sprite;
}

const SkeletonData::Clip* Skeleton::FindClip(std::string_view animation) const {
    const auto found = std::ranges::find(m_data->m_clips, animation, &SkeletonData::Clip::name);
    return found == m_data->m_clips.end() ? nullptr : &*found;
}

void Skeleton::Play(std::string_view animation, Playback playback) {
    const SkeletonData::Clip* clip = FindClip(animation);
    if (!clip) return;
    // Tracks skipped by the resize have no clip and count as empty. The track number must not be
    // negative.
    if (playback.track >= std::ssize(m_tracks)) m_tracks.resize(playback.track + 1);
    m_tracks[playback.track] = {.first = {clip, playback, Now()}};
}

void Skeleton::Queue(std::string_view animation, Playback playback) {
    if (IsComplete(playback.track)) {
        Play(animation, playback);
    } else if (const SkeletonData::Clip* clip = FindClip(animation)) {
        // Whichever clip plays now becomes the first, and the new one starts at its end: a clip of
        // 1 second begun at 10 with speed 2 ends at 10.5. For a looping clip, that is the end of
        // its first round.
        const Entry current = *CurrentEntry(playback.track);
        m_tracks[playback.track] = {current, {clip, playback, current.End()}};
    }
}

const Skeleton::Entry& Skeleton::Track::Current() const {
    return queued.clip && Now() + kTimeSlack >= queued.start ? queued : first;
}

const Skeleton::Entry* Skeleton::CurrentEntry(int track) const {
    return track < std::ssize(m_tracks) && m_tracks[track].first.clip ? &m_tracks[track].Current() : nullptr;
}

std::string_view Skeleton::AnimationName(int track) const {
    const Entry* entry = CurrentEntry(track);
    return entry ? entry->clip->name : std::string_view();
}

bool Skeleton::IsComplete(int track) const {
    const Entry* entry = CurrentEntry(track);
    return !entry || Now() + kTimeSlack >= entry->End();
}

// Offsets are taken from the set-up pose and not from what a lower track has left in `pose`, so a
// higher track replaces what it keys instead of adding to it.
void Skeleton::Apply(const Entry& entry) {
    const SkeletonData::Clip& clip = *entry.clip;
    // Can be slightly negative, as the slack lets a queued clip begin a little early; `Sample`
    // then gives the first key.
    const double played = (Now() - entry.start) * entry.playback.speed;
    // A looping clip of 2 seconds that has played 4.5 is shown at 0.5. The check of the length
    // avoids `fmod` by zero, which gives no number. Without looping, times past the end hold the
    // last key.
    const auto time =
        static_cast<float>(entry.playback.loops && clip.length > 0 ? std::fmod(played, clip.length) : played);
    for (std::size_t i = 0; i < clip.motions.size(); ++i) {
        const SkeletonData::Motion& motion = clip.motions[i];
        const SkeletonData::Bone& bone = m_data->m_bones[clip.bones[i]];
        BonePose& pose = m_pose[clip.bones[i]];
        if (!motion.position.empty()) pose.position = bone.position + Sample(motion.position, time);
        if (!motion.rotation.empty()) pose.rotation = bone.rotation + Sample(motion.rotation, time);
        if (!motion.scale.empty()) pose.scale = bone.scale * Sample(motion.scale, time);
        if (!motion.opacity.empty()) pose.opacity = Sample(motion.opacity, time);
    }
}

void Skeleton::WorkOutPose() {
    m_pose.clear();
    for (const SkeletonData::Bone& bone : m_data->m_bones) {
        m_pose.push_back({bone.position, bone.rotation, bone.scale, bone.opacity});
    }
    for (const Track& track : m_tracks) {
        if (track.first.clip) Apply(track.Current());
    }
    // A parent's transform and opacity must be final before its children use them. Opacities
    // multiply down the tree: 0.5 below 0.5 shows at 0.25.
    for (const int bone : m_data->m_parentsFirst) {
        BonePose& pose = m_pose[bone];
        pose.toFigure = Affine::From(pose.position, pose.rotation, pose.scale);
        const int parent = m_data->m_parents[bone];
        if (parent == SkeletonData::kNoBone) continue;
        pose.toFigure = m_pose[parent].toFigure * pose.toFigure;
        pose.opacity *= m_pose[parent].opacity;
    }
}

void Skeleton::Draw(Painter& painter) {
    painter.SetAdditive(IsAdditive());
    DrawTinted(painter, GetColor());
}

// Leaves the painter's additive mode as the caller set it; only `Draw` sets that. Bones are drawn
// in listed order, not parents first, so the list decides what covers what.
void Skeleton::DrawTinted(Painter& painter, Color tint) {
    WorkOutPose();
    const Affine fromArtUnits = Affine::From(Vec2(0), 0, Vec2(painter.ArtUnit()));
    for (std::size_t bone = 0; bone < m_sprites.size(); ++bone) {
        const Sprite* sprite = m_sprites[bone];
        if (!sprite) continue;
        const BonePose& pose = m_pose[bone];
        // The rightmost transform acts first: the sprite is shifted from the joint, placed in the
        // figure, then scaled from art units.
        painter.DrawSprite(*sprite, Rect::Around(sprite->size, sprite->pivot), tint.WithAlpha(tint.a * pose.opacity),
                           fromArtUnits * pose.toFigure * Affine::From(m_data->m_bones[bone].offset));
    }
}

}  // namespace engine
