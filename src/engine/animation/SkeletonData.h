#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Keys.h"

namespace engine {

struct Sprite;

/// A cut-out figure as it is drawn up: a tree of bones that each carry at most one sprite, the skins that dress them
/// and the animations that move them. Measures are art units with y upwards, so a figure serves the board and the
/// canvas alike. Make one for each kind of figure and share it among the `Skeleton`s that show it.
class SkeletonData {
public:
    /// A bone in the set-up pose. Bones are drawn in the order they are listed, wherever their parents stand in it.
    struct Bone {
        std::string name;
        std::string parent;  ///< None unless set.
        std::string sprite;  ///< Shown unless a skin has another; none unless set.
        Vec2 position{0};    ///< Of the joint, from the parent's.
        Vec2 offset{0};      ///< Of the sprite's pivot, from the joint.
        float rotation = 0;
        Scaling scale;
        float opacity = 1;  ///< Also of the bones below it.
    };
    struct Skin {
        struct Piece {
            std::string bone;
            std::string sprite;  ///< Empty bares the bone.
        };
        std::string name;
        std::vector<Piece> pieces;
    };
    /// The keys for one bone, in seconds.
    struct Motion {
        std::string bone;
        Keys<Vec2> position;   ///< Added to the set-up pose's.
        Keys<float> rotation;  ///< Added.
        Keys<Scaling> scale;   ///< Multiplied.
        Keys<float> opacity;   ///< In place of the set-up pose's.
    };
    struct Animation {
        std::string name;
        float length = 0;  ///< Seconds; at least up to the last key.
        std::vector<Motion> motions;
    };

    /// Throws `std::runtime_error` for a bone or sprite that does not exist, and for a bone that is its own ancestor.
    SkeletonData(std::vector<Bone> bones, const std::vector<Skin>& skins, std::vector<Animation> animations);

private:
    friend class Skeleton;

    static constexpr int kNoBone = -1;

    struct Dress {
        std::string name;
        std::vector<std::pair<int, const Sprite*>> sprites;  ///< By bone.
    };
    struct Clip : Animation {
        std::vector<int> bones;  ///< That of each motion.
    };

    int IndexOf(std::string_view bone) const;
    int DepthOf(int bone) const;

    std::vector<Bone> m_bones;
    std::vector<int> m_parents;
    std::vector<int> m_parentsFirst;  ///< Every bone, each after its parent.
    std::vector<const Sprite*> m_sprites;
    std::vector<Dress> m_skins;
    std::vector<Clip> m_clips;
};

}  // namespace engine
