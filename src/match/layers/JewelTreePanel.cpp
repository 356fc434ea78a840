/*
 * Runs the tree's cycle as a routine that a hit starts. A jewel grows, and when the tree is full,
 * gifts appear at the jewels' places, the tree is emptied, and the gifts fly to plain pieces,
 * whose cells then generate pieces of the same type and colour. `IsProcess` is up for the whole
 * cycle, so a hit that comes meanwhile is answered at once and grows nothing. The hit that began
 * the cycle is answered at its end, which makes the turn wait for the harvest.
 */
#include "match/layers/JewelTreePanel.h"

#include <algorithm>

#include "abilities/effects/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/pieces/Item.h"
#include "match/pieces/Toss.h"

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    IsProcess = false;
    Init();
}

void JewelTreePanel::Init() {
    JewelCnt = 0;
    for (SpriteRenderer* jewel : m_ListJewel) {
        jewel->SetAlpha(1);
        jewel->GetNode().SetActive(false);
    }
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, Answer Complete) {
    if (IsProcess || MissionManager::Instance()->CheckMissionClear()) return Complete(false, this);
    StartRoutine(Co_Process(std::move(Complete)));
}

Routine JewelTreePanel::Co_Process(Answer Complete) {
    IsProcess = true;
    GrowJewel();
    co_await Seconds(0.3f);
    if (JewelCnt == Stage::kJewelCount) co_await Harvest();
    IsProcess = false;
    Complete(false, this);
}

void JewelTreePanel::GrowJewel() {
    // From this entry the search walks on to the first hidden jewel and wraps round: with 2 and 3
    // showing, a start at 2 ends at 0. It needs at least one hidden jewel to end, which holds
    // because a full tree is harvested before `IsProcess` falls.
    int index = m_RandJewel ? LooksRandom().Range(0, Stage::kJewelCount) : 0;
    while (m_ListJewel[index]->GetNode().IsActive()) index = (index + 1) % Stage::kJewelCount;

    SpriteRenderer& jewel = *m_ListJewel[index];
    Node& node = jewel.GetNode().SetActive(true).SetLocalScale(0);
    jewel.SetAlpha(0);
    tween::Scale(node, 1, 0.2f).SetEase(Ease::OutBounce);
    tween::Fade(jewel, 1, 0.4f);
    EffectManager::Instance()->JewelTreeEffect(node.Position());
    Shake(0.03f);
    ++JewelCnt;
    SoundManager::Instance()->PlayEffect("cre_candy2");
}

Routine JewelTreePanel::Harvest() {
    co_await Seconds(0.3f);
    for (SpriteRenderer* jewel : m_ListJewel) tween::Scale(jewel->GetNode(), 0, 0.2f).SetEase(Ease::OutBack);
    co_await Seconds(0.2f);

    const Gifts gifts = MakeGifts();
    SoundManager::Instance()->PlayEffect("tm");
    // The jewels have shrunk to nothing by now. This hides them and sets the count back to 0;
    // `GrowJewel` scales each one up again.
    Init();
    co_await Seconds(0.3f);

    co_await HandOut(gifts);
    // The gifts served only for the flight, so all are destroyed here, also those that found no
    // target.
    for (const Handle<Item>& gift : gifts) gift->Destroy();
}

JewelTreePanel::Gifts JewelTreePanel::MakeGifts() {
    const Stage& stage = *m_Board->m_stage;
    Gifts gifts;
    for (int i = 0; i < Stage::kJewelCount; ++i) {
        gifts.emplace_back(m_Board->CreateItem(stage.JewelTreeItem[i], stage.JewelTreeItemColor[i]));
        const Vec3 place = Vec3(Vec2(m_ListJewel[i]->GetNode().Position()), m_Board->GetBoardPos().z) + Toss::kLift;
        tween::Scale(gifts.back()->GetNode().SetPosition(place).SetLocalScale(0.2f), 1, 0.2f).SetEase(Ease::InBack);
        EffectManager::Instance()->ItemChangeEffect(place);
    }
    return gifts;
}

Routine JewelTreePanel::HandOut(Gifts gifts) {
    const std::vector<Board*> targets = m_Board->m_matchMgr->GetNormalItemBoards(Stage::kJewelCount);
    SoundManager::Instance()->PlayEffect("blockchange");
    std::vector<Tween> flights;
    // Goes by the targets, not the gifts, so that with fewer plain pieces than gifts the rest stay
    // where they are.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i]->IsItemBrusting = targets[i]->IsDropAnim = true;
        flights.push_back(Toss{}.Start(*gifts[i], *targets[i]));
    }
    while (std::ranges::any_of(flights, &Tween::IsActive)) co_await NextFrame();

    for (std::size_t i = 0; i < targets.size(); ++i) {
        Board& cell = *targets[i];
        cell.GenItem(gifts[i]->m_ItemType, gifts[i]->m_Color, false, false, true);
        EffectManager::Instance()->ItemChangeEffect(cell.GetBoardPos());
        cell.IsItemBrusting = cell.IsDropAnim = false;
        cell.IsMatchingCheck = true;
    }
    SoundManager::Instance()->PlayEffect("tm");
}
