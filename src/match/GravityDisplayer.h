#pragma once

#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class Board;

/// A cell's arrow, which shows the way its pieces fall. Played at the cells where pieces enter, the arrows light up as
/// a wave that runs through the board.
class GravityDisplayer final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Slides and fades the arrow, and passes the wave on to the cells that this one feeds.
    void Play();
    /// Fades it out.
    void Disable();
    /// Puts it out at once.
    void Hide() { SetAlpha(0); }

    static void ClearData() { UseDefaultGravity = true; }
    /// How far the arrow slides, in world units.
    static Vec3 GetDropPosition(DROP_DIR dir);

    /// Every arrow played in this stage has pointed down, so the wave need not be repeated.
    static inline bool UseDefaultGravity = true;

    // Set by the template
    std::vector<const Sprite*> m_dropDirections;  ///< By `DROP_DIR`.
    SpriteRenderer* m_target = nullptr;
    engine::Curve alphaCurve;  ///< Both over the time of one play, from 0 to 1.
    engine::Curve positionCurve;

private:
    Routine Co_Play(Vec3 slide);
    Routine Co_FadeOut();
    void SetAlpha(float alpha);

    Board* m_Board = nullptr;
    engine::RoutineHandle AnimationRoutine;
};
