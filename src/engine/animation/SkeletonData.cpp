/*
 * Turns the names in a figure's description into indices and sprite pointers once, so that posing
 * and drawing need not search for bones by name. The constructor resolves parents first, then
 * orders the bones, then converts skins and animations.
 */
#include "engine/animation/SkeletonData.h"

#include <stdexcept>

#include "engine/draw/Sprite.h"

namespace engine {
namespace {

const Sprite* OptionalSprite(const std::string& name) {
    return name.empty() ? nullptr : GetSprite(name);
}

}  // namespace

SkeletonData::SkeletonData(std::vector<Bone> bones, const std::vector<Skin>& skins, std::vector<Animation> animations)
    : m_bones(std::move(bones)) {
    for (const Bone& bone : m_bones) {
        // The size of `m_parents` is this bone's index only until its parent is added. That parent
        // may stand later in the list, as `m_bones` is already complete.
        m_parentsFirst.push_back(static_cast<int>(m_parents.size()));
        m_parents.push_back(bone.parent.empty() ? kNoBone : IndexOf(bone.parent));
        m_sprites.push_back(OptionalSprite(bone.sprite));
    }
    // Roots have depth 0 and a child one more than its parent, so sorting by depth puts parents
    // first. It needs the whole of `m_parents`.
    std::ranges::sort(m_parentsFirst, {}, [this](int bone) { return DepthOf(bone); });

    for (const Skin& skin : skins) {
        Dress& dress = m_skins.emplace_back(Dress{skin.name});
        for (const auto& [bone, sprite] : skin.pieces)
            dress.sprites.emplace_back(IndexOf(bone), OptionalSprite(sprite));
    }
    for (Animation& animation : animations) {
        Clip& clip = m_clips.emplace_back(Clip{std::move(animation)});
        for (const Motion& motion : clip.motions) {
            clip.bones.push_back(IndexOf(motion.bone));
            clip.length =
                std::max(clip.length, LastKeyTime(motion.position, motion.rotation, motion.scale, motion.opacity));
        }
    }
}

int SkeletonData::IndexOf(std::string_view bone) const {
    const auto found = std::ranges::find(m_bones, bone, &Bone::name);
    if (found == m_bones.end()) throw std::runtime_error("There is no bone named " + std::string(bone));
    return static_cast<int>(found - m_bones.begin());
}

int SkeletonData::DepthOf(int bone) const {
    int depth = 0;
    for (int above = m_parents[bone]; above != kNoBone; above = m_parents[above]) {
        // Without a cycle the depth stays below the number of bones, so a higher count proves one
        // and ends what would be an endless walk.
        if (++depth > std::ssize(m_bones)) throw std::runtime_error("The bone " + m_bones[bone].name + " has no root");
    }
    return depth;
}

}  // namespace engine
