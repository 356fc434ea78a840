#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/draw/Graphic.h"

namespace engine {

/// Shows a cut-out figure, on the board or on the canvas, tinted with its colour.
///
/// Animations play on numbered tracks; where two key the same thing the higher track wins, and whatever none keys is
/// in the set-up pose. One that has ended holds its last pose. Playing costs nothing from step to step, since the pose
/// is worked out from the clock when it is drawn. Skins and animations that the figure lacks are ignored.
class Skeleton final : public Graphic {
public:
    struct Playback {
        bool loops = false;
        float speed = 1;
        int track = 0;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// Takes off every skin and puts on that one.
    void SetSkin(std::string_view skin);
    /// Puts a skin on over those that are worn.
    void AddSkin(std::string_view skin);

    /// Starts the animation in place of whatever the track has: `Play("walk", {.loops = true})`.
    void Play(std::string_view animation, Playback playback);
    void Play(std::string_view animation) { Play(animation, {}); }
    /// Starts it when the track's animation has played to its end once, in place of any that was waiting.
    void Queue(std::string_view animation, Playback playback);
    /// Empties every track, which leaves the figure in its set-up pose.
    void ClearTracks() { m_tracks.clear(); }

    /// The animation on the track, also when it has ended; empty when there is none.
    std::string_view AnimationName(int track = 0) const;
    /// Whether the track is empty or its animation has played to its end at least once.
    bool IsComplete(int track = 0) const;

    void Draw(Painter& painter) override;
    /// Draws the figure as it stands in the painter's present space, with that tint in place of its own.
    void DrawTinted(Painter& painter, Color tint);

private:
    struct Entry {
        const SkeletonData::Clip* clip = nullptr;
        Playback playback;
        double start = 0;  ///< Game time.

        double End() const { return start + clip->length / playback.speed; }
    };
    struct Track {
        Entry first;
        Entry queued;

        const Entry& Current() const;
    };
    struct BonePose {
        Vec2 position;
        float rotation;
        Vec2 scale;
        float opacity;
        Affine toFigure;
    };

    const SkeletonData::Clip* FindClip(std::string_view animation) const;
    /// Null for an empty track.
    const Entry* CurrentEntry(int track) const;
    void WorkOutPose();
    void Apply(const Entry& entry);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<const Sprite*> m_sprites;  ///< What each bone wears.
    std::vector<Track> m_tracks;
    std::vector<BonePose> m_pose;
};

}  // namespace engine
