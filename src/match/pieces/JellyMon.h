#pragma once

#include "match/pieces/Item.h"

/// A coloured piece that never bursts and eats the matches it takes part in. Once it is full, the player taps it and
/// then another piece: it jumps there, blasts the cells around, and starts afresh in a new colour.
class JellyMon final : public Item {
public:
    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(const Item* item) override;

    // Eating, and the jump (JellyMonDrop.cpp)

    bool m_IsFull() const { return m_EatCnt >= m_MaxEatCnt; }
    void EatCount();
    /// Picks a full monster up, or puts the one that was picked up down again.
    void OnPointerUp(const engine::PointerEvent& event) override;
    /// Sends the monster that was picked up to the cell of the piece that has just been tapped.
    static void JellyMonDrop(Board* bd);

    static inline Handle<JellyMon> m_BrustJellyMon;  ///< The one that the player has picked up.
    static inline bool JellyMon_Fly = false;         ///< One is in the air, and the board takes no touches.

    // Looks

    void SetSprite(int index) override;
    void ResetSprite() override;
    Item* CreateShadow() override;
    void PlayIdle();
    void SetFullSprite();
    /// A gulp.
    void Animation_play();
    void Animation_Fly();
    void Animation_Stop();

    // Set by the template

    int m_MaxEatCnt = 11;
    Node* m_actor = nullptr;  ///< Mirrored to face the way it jumps.
    Skeleton* m_animation = nullptr;
    Skeleton* m_shadow = nullptr;
    ParticleSystem* TouchEffect = nullptr;  ///< Shown while it is full,
    Node* TutorialEffect = nullptr;         ///< as is this.
    Node* m_gaugeFill = nullptr;            ///< Scaled by the share eaten; its parent is the whole gauge.

    int m_EatCnt = 0;

private:
    void ShowInvitation(bool visible);
    void ShowGauge(bool visible);
    Routine Co_Idle();
    void Jump(Board* bd);
    static void Land(const Handle<JellyMon>& monster, Board* bd);

    engine::RoutineHandle m_idle;
};
