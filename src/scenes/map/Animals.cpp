/*
 * Builds the animals of the map from code: one table row for each species gives its sprites,
 * proportions and gait. `Figure` joins the shared bones, two skins and the walk and jump clips
 * into skeleton data, and `AddAnimalTemplates` registers a template around it in the pool slot
 * that the row names. The clips address bones by name, so a renamed bone has to be renamed in
 * `Walk` and `Jump` too. `AddParade` and `AddStageAnimal` only set up the nodes and settings for
 * showing animals and create none themselves.
 */
#include "scenes/map/Animals.h"

#include "engine/Scene.h"
#include "engine/animation/Skeleton.h"
#include "frame/ObjectPool.h"
#include "screens/map/StageAnimalUI.h"

namespace {

using engine::Keys;
using engine::SkeletonData;

/// All kinds share one rig. Their sprites are named after them and the bones: "fox_tail".
struct Species {
    const char* name;
    // The member of the pool that receives this species' template.
    const Template* UIObjectPool::*slot;
    float stride;  ///< Seconds for two steps.
    float waddle;  ///< Degrees that the body sways.
    Vec2 ear;      ///< From the neck; the other one mirrors it. Birds have none.
    Vec2 hat;      ///< From the neck.
};
// Marks a species without ears and is compared exactly, so a real ear can't sit at (0, 0).
constexpr Vec2 kNoEars(0);
constexpr Species kSpecies[] = {
    {"chick", &UIObjectPool::m_animalLevel1, 0.44f, 5, kNoEars, {-9, 41}},
    {"bunny", &UIObjectPool::m_animalLevel5, 0.56f, 2, {11, 39}, {0, 42}},
    {"kitten", &UIObjectPool::m_animalLevel10, 0.6f, 2, {17, 36}, {0, 43}},
    {"puppy", &UIObjectPool::m_animalLevel50, 0.5f, 3, {21, 40}, {0, 43}},
    {"panda", &UIObjectPool::m_animalLevel100, 0.76f, 4, {20, 38}, {0, 44}},
    {"fox", &UIObjectPool::m_animalLevel500, 0.54f, 2, {16, 35}, {0, 42}},
    {"penguin", &UIObjectPool::m_animalLevel1000, 0.66f, 8, kNoEars, {-4, 43}},
};

// The walk clip holds this many strides and a single blink. The bunny, at 0.56 s a stride, blinks
// every 3.36 s.
constexpr int kStridesPerBlink = 6;

std::vector<SkeletonData::Bone> Bones(const Species& kind) {
    const auto part = [&kind](const char* name) { return std::string(kind.name) + "_" + name; };
    // Birds keep both ear bones, so the same clips can name them for all species.
    const std::string ear = kind.ear == kNoEars ? "" : part("ear");
    // Parents are given by name and may come later in the list, as the body does after the tail.
    // Costume, hat and bow have no sprite here; the second skin supplies them. The hat tilts by
    // how far it sits off centre: the chick's x of -9 gives 14.4 degrees, an x of 0 none.
    return {
        {.name = "shadow", .sprite = "animal_shadow"},
        {.name = "root"},
        {.name = "tail", .parent = "body", .sprite = part("tail"), .position = {-14, 7}},
        {.name = "farArm", .parent = "body", .sprite = part("arm"), .position = {13, 21}, .rotation = 32},
        {.name = "farLeg", .parent = "root", .sprite = part("leg"), .position = {7, 14}},
        {.name = "nearLeg", .parent = "root", .sprite = part("leg"), .position = {-7, 13}},
        {.name = "body", .parent = "root", .sprite = part("body"), .position = {0, 9}},
        {.name = "costume", .parent = "body"},
        {.name = "nearArm", .parent = "body", .sprite = part("arm"), .position = {-13, 21}, .rotation = -24},
        {.name = "farEar", .parent = "head", .sprite = ear, .position = kind.ear},
        {.name = "nearEar", .parent = "head", .sprite = ear, .position = kind.ear * Vec2(-1, 1), .scale = {-1, 1}},
        {.name = "head", .parent = "body", .sprite = part("head"), .position = {1, 23}},
        {.name = "eyes", .parent = "head", .sprite = "animal_eyes", .position = {4, 21}},
        {.name = "hat", .parent = "head", .position = kind.hat, .rotation = -1.6f * kind.hat.x},
        {.name = "bow", .parent = "body", .position = {3, 21}},
    };
}

/// Goes from `from` to `to` and back, that many times in `seconds`.
template <class T>
Keys<T> Swing(T from, T to, int times, float seconds) {
    // Makes 2 * times + 1 evenly spaced keys. Once in 1 s gives `from` at 0, `to` at 0.5 and
    // `from` at 1, so a looped clip closes without a jump. `times` is a divisor and has to be at
    // least 1.
    Keys<T> keys;
    for (int i = 0; i <= 2 * times; ++i) {
        keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(2 * times), i % 2 == 0 ? from : to});
    }
    return keys;
}

SkeletonData::Animation Walk(const Species& kind) {
    const float length = kind.stride * kStridesPerBlink;
    // Limbs swing once in a stride. Near and far legs get opposite signs, and so do the arms, each
    // arm going against the leg on its side.
    const auto eachStride = [length](float degrees) { return Swing(degrees, -degrees, kStridesPerBlink, length); };
    // A stride is two steps, so whatever reacts to each footfall, such as the bobbing root, swings
    // twice as often: 12 times in the clip.
    const auto eachStep = [length](auto from, auto to) { return Swing(from, to, 2 * kStridesPerBlink, length); };
    // Starts the blink 70% of the way through. The lids take 0.07 s to close and 0.09 s to open
    // whatever the stride, so slow walkers don't blink slowly.
    const float blink = length * 0.7f;
    return {"walk",
            length,
            {
                {.bone = "root", .position = eachStep(Vec2(0, -1), Vec2(0, 2))},
                {.bone = "nearLeg", .rotation = eachStride(30)},
                {.bone = "farLeg", .rotation = eachStride(-30)},
                {.bone = "nearArm", .rotation = eachStride(-22)},
                {.bone = "farArm", .rotation = eachStride(18)},
                {.bone = "body", .rotation = eachStride(kind.waddle)},
                {.bone = "head", .position = eachStep(Vec2(0), Vec2(0, -1)), .rotation = eachStride(-2)},
                {.bone = "tail", .rotation = eachStep(-8.f, 10.f)},
                {.bone = "nearEar", .rotation = eachStep(-2.f, 7.f)},
                {.bone = "farEar", .rotation = eachStep(2.f, -7.f)},
                {.bone = "eyes", .scale = {{blink, 1}, {blink + 0.07f, {1, 0.1f}}, {blink + 0.16f, 1}}},
            }};
}

SkeletonData::Animation Jump() {
    // Seconds.
    constexpr float kCrouch = 0.14f, kTop = 0.4f, kLanding = 0.64f, kEnd = 0.84f;
    // A limb rests until the crouch ends, reaches its full angle at the top (0.4 s) and is back at
    // 0.74 s, shortly before the clip ends.
    const auto atTop = [](float degrees) { return Keys<float>{{kCrouch, 0}, {kTop, degrees}, {kEnd - 0.1f, 0}}; };
    // The root slows as it rises and speeds up as it falls, like a thrown body. The shadow isn't a
    // child of the root, so it stays on the ground and only shrinks. The hat lags behind: it lifts
    // off at 0.3 s, is highest at 0.52 s, when the animal is already falling, and settles at 0.69
    // s, just after the landing at 0.64 s.
    return {
        "jump",
        kEnd,
        {
            {.bone = "root",
             .position = {{kCrouch, {0, 0}}, {kTop, {0, 34}, Ease::OutQuad}, {kLanding, {0, 0}, Ease::InQuad}},
             .scale = {{0, 1},
                       {kCrouch, {1.14f, 0.82f}},
                       {kCrouch + 0.08f, {0.92f, 1.1f}},
                       {kLanding - 0.02f, 1},
                       {kLanding + 0.07f, {1.12f, 0.86f}},
                       {kEnd, 1}}},
            {.bone = "shadow", .scale = {{kCrouch, 1}, {kTop, 0.6f}, {kLanding, 1}}},
            {.bone = "nearArm", .rotation = atTop(-85)},
            {.bone = "farArm", .rotation = atTop(80)},
            {.bone = "nearLeg", .rotation = atTop(-30)},
            {.bone = "farLeg", .rotation = atTop(30)},
            {.bone = "nearEar", .rotation = atTop(16)},
            {.bone = "farEar", .rotation = atTop(-16)},
            {.bone = "tail", .rotation = atTop(22)},
            {.bone = "hat", .position = {{kTop - 0.1f, {0, 0}}, {kTop + 0.12f, {0, 7}}, {kLanding + 0.05f, {0, 0}}}},
        }};
}

std::shared_ptr<const SkeletonData> Figure(const Species& kind) {
    const std::string name = kind.name;
    // Skin "01" is the plain animal. "02" fills the three empty bones with sprites such as
    // "fox_hat".
    const std::vector<SkeletonData::Skin> skins = {
        {.name = "01"},
        {.name = "02", .pieces = {{"hat", name + "_hat"}, {"bow", name + "_bow"}, {"costume", name + "_costume"}}},
    };
    return std::make_shared<SkeletonData>(Bones(kind), skins, std::vector{Walk(kind), Jump()});
}

}  // namespace

void AddAnimalTemplates(UIObjectPool& pool) {
    for (const Species& kind : kSpecies) {
        // `Figure` runs once for each species, when the lambda is made. The lambda keeps the
        // shared pointer, so all animals from one template use the same read-only skeleton data.
        pool.*kind.slot = pool.GetNode().GetScene().AddTemplate(kind.name, [figure = Figure(kind)](Node& node) {
            auto& animal = node.Add<Animal>();
            animal.skeletonGraphic = &node.Add<Skeleton>(figure);
            // Raised by half its height, because the animal's origin is at its feet.
            node.AddChild("Reach").SetSize(60, 84).SetLocalPosition(0, 42).Add<engine::HitArea>();
        });
    }
}

AnimalManager& AddParade(Node& parent, Vec2 at, float width) {
    // Pivot and anchor are both at the top, so `at` moves the strip's upper edge relative to the
    // parent's.
    Node& node = parent.AddChild("Parade").SetPivot(anchor::kTop).SetSize(width, 110).Anchor(anchor::kTop, at);
    auto& parade = node.Add<AnimalManager>();
    parade.m_target1 = &node.AddChild("UpperRow").SetPivot(anchor::kTop).Anchor(anchor::kTop);
    parade.m_target2 = &node.AddChild("LowerRow").SetPivot(anchor::kTop).Anchor(anchor::kTop);
    return parade;
}

StageAnimalUI& AddStageAnimal(Node& parent, Vec2 feet, float scale, bool jumps) {
    Node& node = parent.AddChild("StageAnimal").SetLocalPosition(feet.x, feet.y);
    auto& stand = node.Add<StageAnimalUI>();
    // The stand is its own body. The scale is only stored for the component here and not applied
    // to the node.
    stand.m_body = &node;
    stand.m_localScale = Vec2(scale);
    stand.m_isJump = jumps;
    return stand;
}
