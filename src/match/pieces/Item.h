#pragma once

#include <vector>

#include "engine/Input.h"
#include "frame/Engine.h"
#include "match/MatchTypes.h"
#include "match/pieces/ItemDrop.h"

class AbilityManager;
class Board;
class EffectManager;
class ItemEyeAni;
class MatchManager;
class UI_ThreeMatch;

/// A piece on the board, and the base of every kind of piece. It turns touches into swaps, falls, and answers the
/// cell's calls to burst, combine and report.
///
/// Pieces are pooled. One lives from `Init` to `Destroy`, which also ends its routines and tweens; across a wait, hold
/// a `Handle<Item>`. A completion that it is given must be called once: at once, or by someone who outlasts the piece.
/// Calling it after the stage has been restarted does no harm.
class Item : public Component, public engine::PointerHandler {
public:
    /// Finds `m_SpriteRender`, unless the template has set it.
    void OnCreate() override;
    /// Begins a use of the piece; `Rnd` draws a colour in play. The cell places it afterwards.
    virtual void Init(Board* board, ItemType type, ColorType color);
    /// Takes over the counters of `item`, which this piece continues beyond a warp or the end of a belt.
    virtual void Copy(const Item* /*item*/) {}
    /// Back to the pool. The cell that holds the piece does this, in `Board::ItemDestroy`.
    virtual void Destroy();
    /// Hides a loose piece now and destroys it after `time` seconds.
    virtual void ReStore(float time);

    // What each kind does. The base never calls `Complete`.

    virtual void Brust(Action /*Complete*/) {}
    virtual void Take(Action /*Complete*/) {}
    /// Whether a swap with a piece of that type is a combination that this piece runs.
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    virtual void CombineBrust(ItemType combinetype, Action /*Complete*/) { m_Conbinetype = combinetype; }
    virtual int GetDestoryScore(bool /*combo*/) { return DestoryScore; }
    /// Reports to the missions. An override returns at once when `m_MissionApplied` is set, and then calls this.
    virtual void MissionApply() { m_MissionApplied = true; }
    /// Marks its arrival after a jump or a slide.
    virtual void PlayEffect() {}
    bool IsSpecialItem() const;

    // Colour and picture

    /// `None` leaves the picture as it is.
    virtual void SetColor(ColorType color);
    void SetColorRandom();
    void SetColorRandomOther();
    ColorType GetRandomColor() const;
    /// A colour in play other than its own; its own only when the stage's draw yields no other.
    ColorType GetRandomOtherColor() const;
    /// Shows that entry of `List_KindSprite`, if there is one.
    virtual void SetSprite(int index);
    /// Undoes any scaling and turning of the picture.
    virtual void ResetSprite();
    /// Shows or hides the picture's node; the piece stays active.
    void SetVisible(bool visible);
    /// A dark loose copy just behind the piece, for flights; null when shadows are off.
    virtual Item* CreateShadow();
    /// Called on that copy when the flight is over.
    virtual void DestoryShadow();

    // The next burst

    /// Without `bBust` the burst has no score, sound or effect.
    void SetDestroyTime(float DestoryTime, bool bBust);
    void SetBrustSound(bool snd) { m_BrustSound = snd; }

    // Place and motion (ItemMotion.cpp)

    /// Puts the piece on its cell, at depth 0.
    void ResetPosition();
    /// The same, upright and at full size.
    void ResetTransform();
    /// Starts one step of a fall (see `ItemDrop::Co_ItemDrop`). It ends with the piece, and `onComplete` with it.
    void DropAnim(Vec3 des, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);
    /// The squash and rebound of a landing.
    void ListDropAnim(DROP_DIR drop_Dir);
    /// Ends the rebound.
    void ClearDropAnim();
    /// Draws the piece out along its fall.
    void Stretch(DROP_DIR drop_Dir);
    /// Lets go of that stretch shortly, unless the fall goes on.
    void RelaxUnlessFalling();
    /// Grows in as a new piece, or pulses as one that has `changed`.
    void PopIn(bool changed);

    // Touch (ItemTouch.cpp)

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    /// Whether the board takes touches now: the stage waits for a move, and the finger is not on the display.
    static bool IsTouchAllowed();
    /// Whether `_item` is in one of the four cells beside this piece's.
    bool CheackNeighbor(const Item* _item) const;

    static inline Signal<Item*> OnClickItem;    ///< A piece was pressed; raised before the press has any other effect.
    static inline bool SwitchStart = false;     ///< `Swap_A` is held and may be dragged.
    static inline bool SwitchingTouch = false;  ///< The present touch has slid onto a second piece.
    static inline Handle<Item> Swap_A;          ///< The piece that was pressed.
    static inline Handle<Item> Swap_B;          ///< The piece it was dragged onto.

    // Set by the template

    std::vector<const Sprite*> List_KindSprite;  ///< Entry c - 1 shows colour c.
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;   ///< Bursts when a neighbour does.
    bool HaveNextItem = false;  ///< Leaves something of its own behind, so a match's special piece goes elsewhere.
    SpriteRenderer* m_SpriteRender = nullptr;  ///< On a node of its own below the piece's; never null once created.
    Node* m_Actor = nullptr;                   ///< What the landing rebound moves; optional.
    ItemEyeAni* m_eyes = nullptr;              ///< Follows `SetSprite`; optional.

    // Set by `Init`

    MatchManager* m_MatchMgr = nullptr;
    UI_ThreeMatch* m_UIMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    AbilityManager* m_AbilityMgr = nullptr;
    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    ItemType m_Conbinetype = ItemType::None;  ///< The partner, when this piece runs a combination.
    ItemDrop m_ItemDrop;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;  ///< Its burst reaches the neighbours.
    bool m_BrustSound = true;
    bool m_MissionApplied = false;
    int m_WarpPassCount = 0;                  ///< Warps passed since the board last settled.
    float m_ItemDestoryTime = kDestroyDelay;  ///< Seconds that the cell stays taken after the burst.

private:
    static constexpr float kDestroyDelay = 0.25f;

    void Rebound(DROP_DIR drop_Dir);
    /// Lets that tween alone shape the piece, so that an older one cannot leave it at the wrong size.
    void Reshape(Tween tween);

    Tween m_DropMovingSeq;
    Tween m_shapeTween;
};

/// The base of a kind whose pieces the rules count: `class KeyItem final : public CountedItem<KeyItem>`.
/// An override of either hook calls this one.
template <class Kind>
class CountedItem : public Item {
public:
    /// The pieces of the kind that are out of the pool, loose copies included.
    static inline int m_Count = 0;

    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
};
