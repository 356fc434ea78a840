#pragma once

#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class GhostEffect;
class Item;
class ItemEffect;
class MatchManager;
class RainbowConvertEffect;
class TwinLineEffect;

/// Shows every burst, hit, blink, beam and bolt on the board. Each is a pooled copy of one of these templates, put
/// under the game field, and gives itself back when it is over; nobody keeps track of one. Places are world positions.
class EffectManager final : public Component, public Published<EffectManager> {
public:
    const Template* PF_DefaultEffect = nullptr;
    const Template* PF_DefaultPiece = nullptr;
    const Template* PF_BombEffect = nullptr;
    const Template* PF_BombBigEffect = nullptr;
    const Template* PF_SpiralEffect = nullptr;
    const Template* PF_DonutEffect = nullptr;
    const Template* PF_TimeBombEffect = nullptr;
    const Template* PF_RainbowConvertEffect = nullptr;
    const Template* PF_GhostEffect = nullptr;
    const Template* PF_SmokeEffect = nullptr;
    const Template* PF_WaferEffect = nullptr;
    const Template* PF_BreadEffect = nullptr;
    const Template* PF_LollyCageEffect = nullptr;
    const Template* PF_IceCageEffect = nullptr;
    const Template* PF_IceCreamEffect = nullptr;
    const Template* PF_CakeEffect = nullptr;
    const Template* PF_JamEffect = nullptr;
    const Template* PF_CrackerEffect = nullptr;
    const Template* PF_BottleEffect = nullptr;
    const Template* PF_ChameleonEffect = nullptr;
    const Template* PF_S_TreeEffect = nullptr;
    const Template* PF_JewelTreeEffect = nullptr;
    const Template* PF_SteleHideEffect = nullptr;
    const Template* PF_TwinLineEffect = nullptr;
    const Template* PF_ItemChangeEffect = nullptr;
    const Template* PF_BonusItemChangeEffect = nullptr;
    const Template* PF_SignEffect = nullptr;
    const Template* PF_BigBrustEffect = nullptr;
    const Template* PF_RainbowBigBrustEffect = nullptr;
    const Template* PF_ItemSpecialEffect = nullptr;
    /// Whether the particles of effects made from now on cast shadows.
    bool Shadow = false;

    void OnStart() override;

    // Copies that the caller starts.

    ItemEffect* GetDefaultEffect();
    TwinLineEffect* GetTwinLineEffect();
    RainbowConvertEffect* GetRainbowConvertEffect();
    GhostEffect* GetGhostEffect();

    // Pieces. `index` is the colour less 1.

    void PieceEffect(Vec3 pos, ColorType color) { Play(PF_DefaultPiece, pos, static_cast<int>(color) - 1); }
    void TimeBombEffect(Vec3 pos, int index) { Play(PF_TimeBombEffect, pos, index); }
    void ChameleonEffect(Vec3 pos, int index) { Play(PF_ChameleonEffect, pos, index); }
    void CrackerEffect(Vec3 pos, int index) { Play(PF_CrackerEffect, pos, index); }
    void SpiralEffect(Vec3 pos) { Play(PF_SpiralEffect, pos); }
    void DonutEffect(Vec3 pos) { Play(PF_DonutEffect, pos); }
    void ItemChangeEffect(Vec3 pos) { Play(PF_ItemChangeEffect, pos); }
    void BonusItemChangeEffect(Vec3 pos) { Play(PF_BonusItemChangeEffect, pos); }
    void ItemSpecialEffect(Vec3 pos) { Play(PF_ItemSpecialEffect, pos, 0, 0); }

    // Layers. `index` is the defence that the hit has left.

    void WaferEffect(Vec3 pos, int index) { Play(PF_WaferEffect, pos, index); }
    void BreadEffect(Vec3 pos, int index) { Play(PF_BreadEffect, pos, index); }
    void IceCageEffect(Vec3 pos, int index) { Play(PF_IceCageEffect, pos, index); }
    void IceCreamEffect(Vec3 pos, int index) { Play(PF_IceCreamEffect, pos, index); }
    void CakeEffect(Vec3 pos, int index) { Play(PF_CakeEffect, pos, index); }
    void BottleEffect(Vec3 pos, int index) { Play(PF_BottleEffect, pos, index); }
    void S_TreeEffect(Vec3 pos, int index) { Play(PF_S_TreeEffect, pos, index); }
    void SteleHideEffect(Vec3 pos, int index) { Play(PF_SteleHideEffect, pos, index); }
    void LollyCageEffect(Vec3 pos, int index);
    void JamEffect(Vec3 pos) { Play(PF_JamEffect, pos); }
    void JewelTreeEffect(Vec3 pos) { Play(PF_JewelTreeEffect, pos); }

    // Blasts.

    void BombEffect(Vec3 pos) { Play(PF_BombEffect, pos); }
    void BombEffect(Vec3 pos, Color color, float size);
    void BombBigEffect(Vec3 pos) { Play(PF_BombBigEffect, pos); }
    void BombBigEffect(Vec3 pos, const std::vector<Color>& colors);
    void SmokeEffect(Vec3 pos) { Play(PF_SmokeEffect, pos); }
    void BigBrustEffect(Vec3 pos) { Play(PF_BigBrustEffect, pos); }
    void RainbowBigBrustEffect(Vec3 pos) { Play(PF_RainbowBigBrustEffect, pos); }

    // Blinks of `time` seconds.

    void SignEffect(SpriteRenderer* spr, float time, float size);
    /// Follows the piece's sprite when that changes.
    void SignEffect(Item* item, float time, float size);

private:
    static constexpr float kInFront = -2;  ///< Of the pieces.

    template <class T>
    T* Take(const Template* effect);
    void Play(const Template* effect, Vec3 pos, int index = 0, float z = kInFront);

    MatchManager* matchMgr = nullptr;
};
