#pragma once

#include <vector>

#include "abilities/effects/BaseRestore.h"
#include "match/MatchTypes.h"

/// A plainer picture of a line shot than `TwinLineEffect`: a sprite that stretches along the line as it fades, with
/// shots that may fly along it.
class LineEffect final : public BaseRestore {
public:
    enum class LineType { LineX = 0, LineY = 1, CrossLT = 2, CrossRT = 3 };

    // `RED` to `ORANGE`.
    std::vector<const Sprite*> m_ListLineSpr;
    std::vector<const Sprite*> m_ListLineShotSpr;
    std::vector<const Sprite*> m_ListLineBigSpr;

    // Each on a hidden node of its own. A beam is turned so that its y lies along its line.
    SpriteRenderer* LineX = nullptr;
    SpriteRenderer* LineY = nullptr;
    SpriteRenderer* LineCL = nullptr;
    SpriteRenderer* LineCR = nullptr;
    SpriteRenderer* LineShot1 = nullptr;
    SpriteRenderer* LineShot2 = nullptr;
    SpriteRenderer* LineShot3 = nullptr;
    SpriteRenderer* LineShot4 = nullptr;
    SpriteRenderer* LineBig_Sprite = nullptr;

    float scale_y = 30;
    float scale_time = 1.2f;
    float scale_y_bonus = 7;
    float scale_time_bonus = 0.6f;
    bool bshot = false;  ///< Whether shots fly with a beam.
    float shotmove_small = 1.4f;
    float shottime_small = 0.2f;
    float shotmove = 7;
    float shottime = 0.1f;

    void LineXEffect(Vec3 pos, ColorType color);
    void LineYEffect(Vec3 pos, ColorType color);
    void LineCEffect(Vec3 pos, ColorType color, bool bonus);
    void LineShotEffect(ColorType color, LineType line, bool bonus);
    /// Swells the big sprite. The caller gives the effect back.
    void CombineBrust_Sprite(Vec3 pos, ColorType color, bool cross);
    /// Only holds the place for three seconds.
    void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);

    void OnEnable() override;

private:
    void Begin(Vec3 pos, ColorType color, LineType line, bool bonus);
    void Stretch(SpriteRenderer& beam, ColorType color, float length, float seconds) const;
};
