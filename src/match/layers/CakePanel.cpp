/*
 * Takes hits on four adjoining cells as one cake. Brust wears its own quarter, draws the loss
 * through the Cake_A quarter, which has the skeleton, and then reports to that quarter's CountHit.
 * The eighth hit starts the ability, whose callback takes all four quarters off their cells.
 * Cake_A must be on its cell before the other three are initialised, since Init looks it up there.
 */
#include "match/layers/CakePanel.h"

#include <array>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"

namespace {

constexpr int kHitsToBlast = 8;
constexpr int kSlicesInQuarter = 2;

struct Quarter {
    PanelType type;
    SQR_DIR fromFirst;  ///< `NONE` for the first itself.
    SQR_DIR toFirst;
    std::array<const char*, kSlicesInQuarter> bites;
};

// Indexed by IndexOf, so the order must follow the PanelType values from Cake_A on.
constexpr std::array<Quarter, 4> kQuarters{{
    {PanelType::Cake_A, SQR_DIR::NONE, SQR_DIR::NONE, {"play01", "play02"}},
    {PanelType::Cake_B, SQR_DIR::RIGHT, SQR_DIR::LEFT, {"play03", "play04"}},
    {PanelType::Cake_C, SQR_DIR::BOTTOM, SQR_DIR::TOP, {"play05", "play06"}},
    {PanelType::Cake_D, SQR_DIR::BOTTOMRIGHT, SQR_DIR::TOPLEFT, {"play08", "play07"}},
}};

const engine::ResetOnUnload kReset([] { CakePanel::CakePanelAbility = false; });

int IndexOf(PanelType quarter) {
    return static_cast<int>(quarter) - static_cast<int>(PanelType::Cake_A);
}

Board& Step(Board& from, SQR_DIR dir) {
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): a stage is refused unless its cakes are whole.
    return dir == SQR_DIR::NONE ? from : *from[dir];
}

void RemoveCake(Board& first) {
    for (const Quarter& quarter : kQuarters) {
        Board& cell = Step(first, quarter.fromFirst);
        cell.PanelDestroy(quarter.type);
        cell.IsCakeBoard = false;
    }
}

}  // namespace

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    CakePanel_A =
        type == PanelType::Cake_A
            ? this
            : dynamic_cast<CakePanel*>((*board)[kQuarters[IndexOf(type)].toFirst]->GetPanel(PanelType::Cake_A));
    CakeBrustCnt = brustCount = 0;
    CakePanelAbility = false;

    m_SpriteRender->SetSprite(nullptr);
    if (!m_animation) return;
    m_animation->SetColor(engine::kWhite);
    m_animation->ClearTracks();
}

void CakePanel::Brust(Board* arroundRoot, Answer Complete) {
    // A hit without arroundRoot still counts while a blast is sweeping.
    if (CakePanelAbility && arroundRoot) return Complete(false, this);

    if (--Defence > 0) {
        EatSlice();
    } else {
        FallApart();
    }
    EffectManager::Instance()->CakeEffect(m_Board->GetBoardPos(), 0);
    SoundManager::Instance()->PlayEffect("defense_destroy");
    Complete(true, this);

    // With Defence 3, two hits give 2 and then 1, and Complete sees that 1 before it becomes -1.
    // Four such quarters take 4 x 2 = 8 hits.
    if (Defence == 1) Defence = -1;  // stays on its cell, and is offered no more hits
    CakePanel_A->CountHit();
}

void CakePanel::EatSlice() {
    const int slice = brustCount++;
    if (slice >= kSlicesInQuarter) return;
    const int quarter = IndexOf(m_PanelType);
    // Each bite has a track of its own, so it does not replace an earlier one: the second bite of
    // Cake_C plays on 2 * 2 + 1 = track 5.
    CakePanel_A->m_animation->Play(kQuarters[quarter].bites[slice], {.track = quarter * kSlicesInQuarter + slice});
}

// Hides the whole skeleton and lets every quarter that is still on its cell, this one included,
// show its own sprite. A quarter that has gone gives null and is passed over.
void CakePanel::FallApart() {
    CakePanel_A->m_animation->SetAlpha(0);
    for (const Quarter& quarter : kQuarters) {
        auto* part = dynamic_cast<CakePanel*>(Step(*CakePanel_A->m_Board, quarter.fromFirst).GetPanel(quarter.type));
        if (part) part->m_SpriteRender->SetSprite(part->m_still);
    }
}

void CakePanel::CountHit() {
    // Tougher quarters go on taking hits while the blast winds up.
    if (++CakeBrustCnt != kHitsToBlast) return;
    AbilityManager::Instance()->Ability_CakePanel(m_Board, [first = m_Board] { RemoveCake(*first); });
}
