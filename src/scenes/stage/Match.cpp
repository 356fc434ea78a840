/*
 * Puts together the node tree of a stage and hands its parts to the `MatchManager`. The manager
 * comes first, since the backdrop, field, outline and cell template are stored in its fields. Its
 * helpers managers and factories become children of the same root node.
 */
#include "scenes/stage/Match.h"

#include "abilities/AbilityManager.h"
#include "engine/draw/Sprite.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "match/Background.h"
#include "match/Border.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "scenes/effects/Effects.h"
#include "scenes/stage/BoardParts.h"
#include "scenes/stage/Cell.h"
#include "scenes/stage/Layers.h"
#include "scenes/stage/Pieces.h"

namespace {

// Must match the number of pictures, which are named `backdrop_0` to `backdrop_5`.
constexpr int kBackdropCount = 6;
constexpr float kBackdropDepth = 20;
/// Just in front of the pieces at rest, so that new ones slide out from under it.
constexpr float kOutlineDepth = -0.008f;

engine::ParticleSettings Motes() {
    return {.frames = {engine::GetSprite("fx_sparkle"), engine::GetSprite("fx_glow")},
            .rate = 6,
            .duration = 1,
            .loops = true,
            .prewarm = true,
            .playsOnEnable = true,
            .lifetime = {4, 7},
            .direction = {70, 110},
            .speed = {6, 18},
            .size = {10, 26},
            .spin = {-25, 25},
            .alphaOverLife = {{0, 0}, {0.3f, 0.7f}, {0.7f, 0.7f}, {1, 0}}};
}

// The picture starts without a sprite; the candidates wait in `m_backSprite`.
void AddBackdrop(MatchManager& match, Node& parent) {
    match.m_Background = &board_parts::AddPicture(parent, "Backdrop");
    match.m_Background->SetCropToFill(true);
    for (int i = 0; i < kBackdropCount; ++i) {
        match.m_backSprite.push_back(engine::GetSprite("backdrop_" + std::to_string(i)));
    }
    Node& backdrop = match.m_Background->GetNode().SetLocalDepth(kBackdropDepth);
    backdrop.Add<Background>();
    // One step in front of the backdrop is depth 19, still far behind the field.
    match.m_BackgroundParticle = &backdrop.AddChild("Motes").SetLocalDepth(-1).Add<ParticleSystem>(Motes());
}

Border& AddOutline(Node& field) {
    // The scale of -1 flips the mesh, so y values that grow downwards in it come out the right way
    // on screen.
    Node& node = field.AddChild("Outline").SetLocalDepth(kOutlineDepth).SetLocalScale({1, -1});
    node.Add<engine::MeshRenderer>(engine::GetSprite("board_border"));
    auto& border = node.Add<Border>();
    border.BlockPixel = MatchDefine::BoardWidth * 100;
    border.round = 10;
    border.lineWidth = 10;
    border.lineUVScale = 1;
    return border;
}

}  // namespace

void AddMatch(Node& world) {
    Node& root = world.AddChild("Match");
    auto& match = root.Add<MatchManager>();
    root.AddChild("MissionManager").Add<MissionManager>();
    AddPieceFactory(root);
    AddLayerFactory(root);
    AddEffectManager(root);
    root.AddChild("AbilityManager").Add<AbilityManager>();
    AddBackdrop(match, root);

    // The field starts inactive and the outline below it stays hidden with it. It must be stored
    // before the next line, which reads it back.
    match.m_gameField = &root.AddChild("GameField").SetActive(false);
    match.m_border = &AddOutline(*match.m_gameField);
    match.Board_Prefab = AddCellTemplate(world.GetScene());
}
