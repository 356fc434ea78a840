#pragma once

#include <functional>
#include <string_view>

#include "frame/windows/BaseWindow.h"

/// The reward chest. The player opens it and receives the one or two rewards in it; a video doubles them or, where the
/// caller has set an extra, adds that as a third. Receiving is the only way out.
class AdRewardWindow final : public BackBaseWindow {
public:
    enum class ItemType { None = -1, Item1 = 0, Item2 = 1, Item3 = 2, Gold = 4 };
    /// Told the three counts, after the rewards have been granted.
    using Receipt = std::function<void(int count1, int count2, int count3)>;

    /// The usual title and instruction.
    static constexpr int kTitleText = 80;
    static constexpr int kInfoText = 81;

    /// `None` for a number that is no booster's.
    static ItemType Booster(int kind);
    static const Sprite* IconOf(ItemType type);

    Node* m_boxSprite = nullptr;
    Node* m_boxOpenSprite = nullptr;
    Text* m_titleLabel = nullptr;
    Text* m_infoLabel = nullptr;
    /// The third slot is the extra's.
    Image *m_slot1 = nullptr, *m_slot2 = nullptr, *m_slot3 = nullptr;
    Image *m_item1 = nullptr, *m_item2 = nullptr, *m_item3 = nullptr;
    Text *m_itemLabel1 = nullptr, *m_itemLabel2 = nullptr, *m_itemLabel3 = nullptr;
    Button* m_openBtn = nullptr;
    Button* m_RecvBtn = nullptr;
    Button* m_adsBtn = nullptr;
    /// What the video button promises.
    Image* m_adItemSptite = nullptr;
    Text* m_adItemCount = nullptr;

    /// Fills the chest that has just been opened.
    void SetItem(std::string_view titleText, std::string_view infoText, ItemType slotType1, ItemType slotType2,
                 int count1, int count2, Receipt recvCall);
    /// After `SetItem`: the video adds this instead of doubling.
    void SetAdItem(ItemType slotType3, int count3);

    void OnClickOpen();
    void OnClickAd();
    void OnClickRecv();

    void OnInit() override;
    void BackButtonClick() override {}
    void OnDisable() override;

private:
    void Reveal();
    void OnVideoWatched();
    void ShowExtra();
    void ShowDoubled();

    ItemType m_itemType1 = ItemType::None, m_itemType2 = ItemType::None, m_itemType3 = ItemType::None;
    int m_itemCount1 = 0, m_itemCount2 = 0, m_itemCount3 = 0;
    bool isAdShow = false;  ///< The video has been watched.
    bool isAditem = false;  ///< There is an extra.
    Receipt m_recvCall;
    Tween m_shake;
};
