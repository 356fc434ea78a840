#pragma once

#include <array>
#include <span>
#include <vector>

#include "abilities/effects/BaseRestore.h"
#include "match/MatchTypes.h"

namespace engine {
class TrailRenderer;
}

/// The picture of a line shot: two heads fly apart along a row, a column or both diagonals, each drawing a coloured
/// trail. It hits nothing; the shot does that at its own pace.
class TwinLineEffect final : public BaseRestore {
public:
    /// One beam, turned so that its heads fly along its own y.
    struct LineObject {
        Node* lineObject = nullptr;
        SpriteRenderer* alpha = nullptr;
        SpriteRenderer* beta = nullptr;
        engine::TrailRenderer* alpha_Trail_Color = nullptr;
        engine::TrailRenderer* beta_Trail_Color = nullptr;

        std::array<SpriteRenderer*, 2> Heads() const { return {alpha, beta}; }
        std::array<engine::TrailRenderer*, 2> Trails() const { return {alpha_Trail_Color, beta_Trail_Color}; }
    };

    std::vector<const Sprite*> m_ListLineSpr;  ///< The heads, `RED` to `ORANGE`.
    std::array<LineObject, 4> lineObjects;     ///< The row, the column and the two diagonals.
    float scale_time = 1;                      ///< Seconds of flight.
    float scale_out = 0.6f;                    ///< The last part of it, in which the trails fade.
    float move_amount = 10;

    /// `size` is that of the heads. The colour `None` shows any of the six.
    void LineXEffect(Vec3 pos, ColorType color, float size) { Fire({&lineObjects[0], 1}, pos, color, size); }
    void LineYEffect(Vec3 pos, ColorType color, float size) { Fire({&lineObjects[1], 1}, pos, color, size); }
    void LineCEffect(Vec3 pos, ColorType color, float size) { Fire({&lineObjects[2], 2}, pos, color, size); }

    void OnEnable() override { HideAll(); }

private:
    void Fire(std::span<const LineObject> beams, Vec3 pos, ColorType color, float size);
    void HideAll();

    static void IniPosition(const LineObject& obj);
    void SetSprite(const LineObject& target, ColorType color) const;
    void SetColor(const LineObject& target, Color color) const;
    static void SetColorAlpha(const LineObject& target, float alpha);
    static void SetSize(const LineObject& target, float size);
    static void ActiveTrail(const LineObject& target, bool enable);
};
