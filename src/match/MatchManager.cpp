/*
 * Builds the stage controller and drives it: `OnStart` makes the step objects and the cells, and
 * each update then goes to the current step. `SetStep` needs the map that `OnStart` fills, since
 * `at` throws for a step that is not there. Around this loop sit the random and ordered picks of
 * cells that other phases draw on, the start of the gravity wave, and the background, which is
 * fitted to the camera's view.
 */
#include "match/MatchManager.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "match/pieces/Item.h"
#include "match/pieces/ItemManager.h"
#include "match/steps/BearSteps.h"
#include "match/steps/ConveyerBeltStep.h"
#include "match/steps/IceCreamStep.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/RecolorSteps.h"
#include "match/steps/TimeBombStep.h"
#include "match/steps/TurnEndSteps.h"
#include "match/steps/WaitStep.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

constexpr int kStagesPerBackground = 10;

const engine::ResetOnUnload kReset([] { MatchManager::SwitchingApply.Clear(); });

// Keeps board order. `HoldsOpenPiece` is asked before `m_item` is read, and the callers remove the
// cells that are busy in ways that matter to them.
std::vector<Board*> PlainCells(const std::vector<Board*>& cells) {
    std::vector<Board*> plain;
    for (Board* cell : cells) {
        if (cell->HoldsOpenPiece() && cell->m_item->m_ItemType == ItemType::Normal) plain.push_back(cell);
    }
    return plain;
}

}  // namespace

MatchManager::MatchManager() = default;
MatchManager::~MatchManager() = default;

void MatchManager::OnCreate() {
    SetBackgroundSize();
}

void MatchManager::OnEnable() {
    GameManager::ResolutionChange.Add(this, [this] { SetBackgroundSize(); });
}

void MatchManager::OnDisable() {
    GameManager::ResolutionChange.Remove(this);
}

void MatchManager::OnStart() {
    m_DicStep[StepType::Wait] = std::make_unique<WaitStep>();
    m_DicStep[StepType::Shuffling] = std::make_unique<ShufflingStep>();
    m_DicStep[StepType::Matching] = std::make_unique<MatchingStep>();
    m_DicStep[StepType::TimeBomb] = std::make_unique<TimeBombStep>();
    m_DicStep[StepType::IceCream] = std::make_unique<IceCreamStep>();
    m_DicStep[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>();
    m_DicStep[StepType::Chameleon] = std::make_unique<ChameleonStep>();
    m_DicStep[StepType::MagicColor] = std::make_unique<MagicColorStep>();
    m_DicStep[StepType::BearJump] = std::make_unique<BearJumpStep>();
    m_DicStep[StepType::BearSpawn] = std::make_unique<BearSpawnStep>();
    m_DicStep[StepType::Mission] = std::make_unique<MissionStep>();
    m_DicStep[StepType::Clear] = std::make_unique<ClearStep>();
    m_DicStep[StepType::Fail] = std::make_unique<FailStep>();

    m_gameMgr = GameManager::Instance();
    m_itemMgr = ItemManager::Instance();
    m_uiThree = UI_ThreeMatch::Instance();

    // The order of creation is the cell index: `GetBoard` finds (x, y) at x + MaxX * y, so this
    // list must not be reordered.
    for (int i = 0; i < MatchDefine::kCellCount; ++i) {
        m_ListBoard.push_back(ObjectPool::Instance()->GetObject<Board>(Board_Prefab, *m_gameField));
    }
}

void MatchManager::OnUpdate() {
    if (m_Step) m_Step->Step_Process();

    Node& skipOverlay = *m_uiThree->m_MatchPause;
    // A press while the overlay shows sets `MatchPause`, which ends the loops of the bonus time.
    // Hiding the overlay makes it count once.
    if (skipOverlay.IsActive() && engine::GetInput().WasPointerPressed()) {
        MatchPause = true;
        skipOverlay.SetActive(false);
    }
}

void MatchManager::OnApplicationPause(bool paused) {
    // Coming back does not raise the flag again, so one pause marks the whole stage.
    if (paused) IsPlaytimeChk = false;
}

void MatchManager::SetStep(StepType step) {
    // Type and step are both set before `Step_Play`, because that call may itself enter another
    // phase. The innermost call then has the last word, and nothing may be assigned after it.
    m_StepType = step;
    m_Step = m_DicStep.at(step).get();
    m_Step->Step_Play();
}

// A piece that is still falling qualifies here, unlike in `GetNormalItemBoards`.
Board* MatchManager::GetNormalItemBoard() const {
    std::vector<Board*> candidates = PlainCells(m_ListBoard);
    std::erase_if(candidates, [](const Board* cell) { return cell->IsItemBrusting; });
    return candidates.empty() ? nullptr : RulesRandom().Pick(candidates);
}

std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) const {
    std::vector<Board*> candidates = PlainCells(m_ListBoard);
    std::erase_if(candidates, [](const Board* cell) { return cell->IsDropAnim || cell->IsItemBrusting; });

    std::vector<Board*> chosen;
    // Draws without putting back, so no cell comes twice. With 3 candidates and a `cnt` of 5 the
    // result holds 3 cells; a `cnt` of zero or less gives none.
    while (std::ssize(chosen) < cnt && !candidates.empty()) {
        chosen.push_back(RulesRandom().Pick(candidates));
        std::erase(candidates, chosen.back());
    }
    return chosen;
}

Board* MatchManager::GetSpecialItem() const {
    // Goes by cell index and draws nothing at random, so repeated calls return the same cell until
    // its piece starts to burst or is gone.
    for (Board* cell : m_ListBoard) {
        if (cell->HoldsOpenPiece() && !cell->IsItemBrusting && cell->m_item->IsSpecialItem()) return cell;
    }
    return nullptr;
}

void MatchManager::ShowGravity() {
    // Only the entry cells are started here; each arrow hands the wave on by itself.
    for (Board* head : m_ListDropHead) {
        if (head->GetNode().IsActiveInHierarchy()) head->m_GravityDisplayer->Play();
    }
}

void MatchManager::SetBackground(int stageIndex) {
    // Stages 1 to 10 give chapter 0 and stage 11 gives chapter 1. With three sprites, stage 31 is
    // chapter 3 and shows the first again. The sprite list must not be empty, as its size is the
    // divisor.
    const int chapter = std::max(stageIndex - 1, 0) / kStagesPerBackground;
    m_Background->SetSprite(m_backSprite[chapter % m_backSprite.size()]);
    m_uiThree->SetBackground(stageIndex);
}

void MatchManager::SetBackgroundSize() {
    // The view changes with the resolution, so this runs at creation and again at each
    // `ResolutionChange`. The particle system is optional.
    const Vec2 view = GetNode().GetScene().WorldCamera().ViewSize();
    m_Background->SetDrawSize(view);
    if (m_BackgroundParticle) m_BackgroundParticle->SetArea(view);
}

void MatchManager::GoToEditor() {
    engine::App().LoadScene("EditorMode");
}
