/*
 * Takes the chest from closed to received. `OnInit` clears the state of the last use, the caller
 * then fills the chest with `SetItem` and perhaps `SetAdItem`, and `OnClickOpen` shakes the box
 * until `Reveal` raises the rewards. Watching a video only sets `isAdShow` and changes what is
 * displayed. Everything is granted in `OnClickRecv`, which works the amounts out from the stored
 * counts and the two flags.
 */
#include "screens/rewards/AdRewardWindow.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/AtlasManager.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"
#include "screens/AdPrompts.h"
#include "services/AdManager.h"

namespace {

constexpr int kDoubleItText = 82;
constexpr int kExtraGiftText = 83;

constexpr int kVideoFactor = 2;
constexpr float kSlotSpacing = 120;
constexpr float kSlotHeight = 170;

std::string Times(int count) {
    return "x" + std::to_string(count);
}

/// Shows the slot and moves it into the row above the chest: to the left (-1), the middle (0) or the right (1).
void Raise(Image& slot, float side) {
    tween::LocalMove(slot.GetNode().SetActive(true), {side * kSlotSpacing, kSlotHeight, 0}, 0.1f).SetEase(Ease::Linear);
}

// `None` is ignored, so the caller can pass both slots without checking which are filled. Apart
// from `Gold`, the enum's value serves as the item number.
void Grant(AdRewardWindow::ItemType type, int count) {
    if (type == AdRewardWindow::ItemType::Gold) {
        PlayerAssetManager::Instance()->AddCoin(count, true);
    } else if (type != AdRewardWindow::ItemType::None) {
        PlayerAssetManager::Instance()->AddItem(static_cast<int>(type), count);
    }
}

}  // namespace

// A number outside the range becomes `None`, whose slot then stays hidden and grants nothing.
AdRewardWindow::ItemType AdRewardWindow::Booster(int kind) {
    const bool exists = kind >= PlayerAssetManager::ITEM_IDX_MIN && kind < PlayerAssetManager::ITEM_IDX_MAX;
    return exists ? static_cast<ItemType>(kind) : ItemType::None;
}

const Sprite* AdRewardWindow::IconOf(ItemType type) {
    const AtlasManager& atlas = *AtlasManager::Instance();
    switch (type) {
        case ItemType::Item1: return atlas.GetSprite("tool_01");
        case ItemType::Item2: return atlas.GetSprite("tool_02");
        case ItemType::Item3: return atlas.GetSprite("tool_03");
        // `None` also ends up here, but `Reveal` never raises such a slot, so the coin is not
        // seen.
        default: return atlas.GetSprite("coin");
    }
}

void AdRewardWindow::OnInit() {
    m_shake.Kill();
    isAdShow = isAditem = false;
    m_itemType1 = m_itemType2 = m_itemType3 = ItemType::None;
    m_boxSprite->SetActive(true).SetLocalRotation(0);
    m_boxOpenSprite->SetActive(false);
    // The slots wait hidden at the origin, which is where `Raise` starts moving them from.
    for (Image* slot : {m_slot1, m_slot2, m_slot3}) slot->GetNode().SetActive(false).SetLocalPosition(0, 0);

    m_openBtn->GetNode().SetActive(true);
    m_RecvBtn->GetNode().SetActive(false).SetLocalPosition(-105, -260);
    m_adsBtn->GetNode().SetActive(false).SetLocalPosition(105, -260);
    m_adItemCount->GetNode().SetLocalPosition(0, 0);
    // The button promises "x2" unless `SetAdItem` replaces it with the extra's count.
    m_adItemCount->SetText(Times(kVideoFactor));
    m_adItemSptite->GetNode().SetActive(false);
}

void AdRewardWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // Closed from outside in the middle of the shake, whose sound loops.
    if (!m_shake.IsActive()) return;
    m_shake.Kill();
    SoundManager::Instance()->StopEffect("box_open");
}

void AdRewardWindow::SetItem(std::string_view titleText, std::string_view infoText, ItemType slotType1,
                             ItemType slotType2, int count1, int count2, Receipt recvCall) {
    // The counts are kept undoubled; the video's factor is applied only for display and at the
    // grant.
    m_itemType1 = slotType1;
    m_itemType2 = slotType2;
    m_itemCount1 = count1;
    m_itemCount2 = count2;
    m_recvCall = std::move(recvCall);
    m_item1->SetSprite(IconOf(slotType1));
    m_item2->SetSprite(IconOf(slotType2));
    m_itemLabel1->SetText(Times(count1));
    m_itemLabel2->SetText(Times(count2));
    m_titleLabel->SetText(std::string(titleText));
    m_infoLabel->SetText(std::string(infoText));
}

void AdRewardWindow::SetAdItem(ItemType slotType3, int count3) {
    // `OnInit` clears this flag, so the extra has to be set after the window has opened.
    isAditem = true;
    m_itemType3 = slotType3;
    m_itemCount3 = count3;
    for (Image* icon : {m_item3, m_adItemSptite}) icon->SetSprite(IconOf(slotType3));
    for (Text* label : {m_itemLabel3, m_adItemCount}) label->SetText(Times(count3));
    m_adItemSptite->GetNode().SetActive(true);
    // The count moves aside to make room for the extra's icon, which is hidden when the video
    // doubles.
    m_adItemCount->GetNode().SetLocalPosition(50, 0);
}

void AdRewardWindow::OnClickOpen() {
    // Hidden at once, so that a second press cannot start another shake over the first.
    m_openBtn->GetNode().SetActive(false);
    isAdShow = false;
    m_infoLabel->SetText("");
    SoundManager::Instance()->PlayEffect("box_open", true);

    const auto tilt = [this](float degrees) {
        return tween::Rotate(*m_boxSprite, degrees, 0.1f).SetEase(Ease::Linear);
    };
    m_shake = tween::Sequence(GetNode());
    // One tilt to the left, six swings between -10 and 10 degrees and a return to upright: 0.1 + 6
    // * 0.1 + 0.1 = 0.8 seconds.
    m_shake.Append(tilt(-10)).Append(tilt(10).SetLoops(6, LoopType::Yoyo)).Append(tilt(0));
    m_shake.OnComplete([this] { Reveal(); });
}

void AdRewardWindow::Reveal() {
    m_boxSprite->SetActive(false);
    m_boxOpenSprite->SetActive(true);
    SoundManager::Instance()->StopEffect("box_open");
    SoundManager::Instance()->PlayEffect("reward");

    const bool hasFirst = m_itemType1 != ItemType::None;
    const bool hasSecond = m_itemType2 != ItemType::None;
    // Two rewards stand at x -120 and 120; a single one, whichever slot holds it, takes the
    // middle.
    if (hasFirst) Raise(*m_slot1, hasSecond ? -1 : 0);
    if (hasSecond) Raise(*m_slot2, hasFirst ? 1 : 0);

    m_RecvBtn->GetNode().SetActive(true);
    m_adsBtn->GetNode().SetActive(true);
    m_infoLabel->SetText(TableDataManager::Instance()->GetLocalizeText(isAditem ? kExtraGiftText : kDoubleItText));
}

void AdRewardWindow::OnClickAd() {
    AdManager& ads = *AdManager::Instance();
    // The busy check comes first, so `RequireVideo` is not even asked while an ad is in progress.
    if (!ads.IsBusy() && RequireVideo()) ads.ShowRewardedVideo("AdRewardWindow", [this] { OnVideoWatched(); });
}

void AdRewardWindow::OnVideoWatched() {
    // Nothing is granted yet: the flag makes `OnClickRecv` add the bonus.
    isAdShow = true;
    m_RecvBtn->GetNode().SetLocalPosition(0, -250);
    m_adsBtn->GetNode().SetActive(false);
    m_infoLabel->SetText("");
    if (isAditem) {
        ShowExtra();
    } else {
        ShowDoubled();
    }
}

void AdRewardWindow::ShowExtra() {
    if (m_itemType3 == ItemType::None) return;
    const bool hasFirst = m_slot1->GetNode().IsActive();
    // True when exactly one slot is showing. That one moves to x -120 and the extra goes to 120;
    // with two showing, the extra takes the free middle between them.
    const bool isPair = hasFirst != m_slot2->GetNode().IsActive();
    if (isPair) Raise(hasFirst ? *m_slot1 : *m_slot2, -1);
    Raise(*m_slot3, isPair ? 1 : 0);
}

void AdRewardWindow::ShowDoubled() {
    // Only the labels change. A count of 3 reads "x6" while `m_itemCount1` stays 3, because
    // `OnClickRecv` multiplies it itself.
    m_itemLabel1->SetText(Times(kVideoFactor * m_itemCount1));
    m_itemLabel2->SetText(Times(kVideoFactor * m_itemCount2));
    for (Text* label : {m_itemLabel1, m_itemLabel2}) {
        Node& node = label->GetNode();
        // Each label swells to 1.5 in 0.2 seconds and, from 0.22 on, shrinks back, ending at 0.42.
        tween::Sequence(node)
            .Append(tween::Scale(node, 1.5f, 0.2f).SetEase(Ease::Linear))
            .Insert(0.22f, tween::Scale(node, 1, 0.2f).SetEase(Ease::Linear));
    }
}

void AdRewardWindow::OnClickRecv() {
    // The reward of a video that has just closed is still on its way.
    if (AdManager::Instance()->IsBusy()) return;
    // With an extra the video adds the third reward instead, so the first two keep a factor of 1.
    const int factor = isAdShow && !isAditem ? kVideoFactor : 1;
    Grant(m_itemType1, factor * m_itemCount1);
    Grant(m_itemType2, factor * m_itemCount2);
    if (isAdShow && isAditem) Grant(m_itemType3, m_itemCount3);
    // Taking the callback out leaves none behind in the window, and an empty one is skipped.
    if (const Receipt receipt = std::exchange(m_recvCall, {})) {
        receipt(factor * m_itemCount1, factor * m_itemCount2, isAditem ? m_itemCount3 : 0);
    }
    SoundManager::Instance()->PlayEffect("coin");
    Close();
}
