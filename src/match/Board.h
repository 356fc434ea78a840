#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"
#include "match/layers/Panel.h"

class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class Item;
class ItemManager;
class MatchManager;
class RingPanel;
struct Stage;

/// One cell of the 9 x 9 field: at most one piece, a stack of layers, the sides its pieces fall in from, and the flags
/// by which the turn phases see what is under way in it.
///
/// The 81 cells last as long as the scene, so a `Board*` never dangles. A `Handle<Board>` also tells whether the stage
/// is still the same: `Init` makes it null.
class Board final : public Component {
public:
    Board();

    /// Empties the cell for a new stage and ends everything that the last one had running on it. All 81 cells must
    /// exist by then.
    void Init(int x, int y, const Stage& stage);

    // Place and neighbours (Board.cpp). A neighbour off the field is null.

    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Index() const { return m_x + MatchDefine::MaxX * m_y; }
    /// Compares coordinates, not identity.
    bool Equals(const Board* bd) const { return bd && bd->m_x == m_x && bd->m_y == m_y; }
    /// In the world.
    Vec3 GetBoardPos() const { return GetNode().Position(); }

    Board* Top() const { return (*this)[SQR_DIR::TOP]; }
    Board* Bottom() const { return (*this)[SQR_DIR::BOTTOM]; }
    Board* Left() const { return (*this)[SQR_DIR::LEFT]; }
    Board* Right() const { return (*this)[SQR_DIR::RIGHT]; }
    Board* TopLeft() const { return (*this)[SQR_DIR::TOPLEFT]; }
    Board* TopRight() const { return (*this)[SQR_DIR::TOPRIGHT]; }
    Board* BottomLeft() const { return (*this)[SQR_DIR::BOTTOMLEFT]; }
    Board* BottomRight() const { return (*this)[SQR_DIR::BOTTOMRIGHT]; }
    Board* operator[](SQR_DIR dir) const {
        const auto index = static_cast<std::size_t>(dir);
        return index < m_neighbours.size() ? m_neighbours[index] : nullptr;
    }
    Board* operator[](DROP_DIR dir) const;
    /// 0 top, 1 bottom, 2 right, 3 left: right and left are the other way round in `DROP_DIR`.
    Board* operator[](int side) const;
    /// Those four, in that order.
    std::array<Board*, 4> Sides() const { return {Top(), Bottom(), Right(), Left()}; }

    /// This cell and those beyond it up to the edge; at most `rimit` cells when that is above 0.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit);
    /// The square that reaches `range` cells out from this one, or only its rim, row by row.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the 2 x 2 block whose top left cell this is.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;

    // What the piece and the layers allow (BoardQueries.cpp)

    /// The lowest layer of that type in the stack; null when there is none.
    Panel* GetPanel(PanelType type) const;
    template <std::derived_from<Panel> T>
    T* GetPanel() const {
        for (Panel* panel : m_listPanel) {
            if (T* found = dynamic_cast<T*>(panel)) return found;
        }
        return nullptr;
    }
    /// The cell is a hole in the board.
    bool IsEmptyPanel() const;
    /// No piece and no layer in the stack.
    bool Empty() const { return !m_item && m_listPanel.empty(); }

    // The piece's own flags; false without a piece.
    bool IsItemExist() const { return m_item != nullptr; }
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;

    // Every layer has the flag; true for an empty stack.
    bool IsPanelItemExist() const;
    bool IsPanelItemDrop() const;
    bool IsPanelItemMatch() const;
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelBrust() const;
    bool IsPanelDestory() const;

    // Some layer is of that sort; false for an empty stack.
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    bool IsPanelCage() const;          ///< Holds its piece in place.
    bool IsPanelFixed() const;         ///< Solid and indestructible, as holes, creators and fixed blocks are.
    bool IsPanelNeverMission() const;  ///< Keeps the cell out of board-wide goals for good.

    // The top layer can be hit, and used up; false for an empty stack.
    bool IsNowPanelBrust() const;
    bool IsPanelBrustDestroy() const;

    // Piece, layers and what is under way, taken together.
    bool IsNowItemEmpty() const;  ///< The cell waits for a piece.
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowItemBrust() const;
    bool HoldsOpenPiece() const;  ///< A piece that no layer shields from bursts.
    bool IsNowPanelBrustDestroy() const;
    bool IsNowBoardBrust() const;  ///< A burst would find a piece or a layer to break.
    bool IsNowItemDrop() const;    ///< The piece may leave the cell in this frame.
    bool IsCondItemDrop() const;   ///< Pieces pass through the cell, now or once it is no longer busy.

    // Content (BoardContent.cpp). A type without a template makes nothing.

    /// Lays the floor, which is not part of the stack.
    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo = {});
    /// Hide pieces in the square that far above, or to the right of, this cell.
    void MaskPanelX(float y);
    void MaskPanelY(float x);
    /// Puts a layer on top of the stack and returns it.
    Panel* GenPanel(PanelType type, int def, int val, const std::string& addInfo = {});
    /// Makes a layer that is not part of the stack: a belt, a warp end, a food exit or a bear start.
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo = {});
    /// Puts a new piece into the cell; the one it replaces reports to the missions. A `falling` piece starts one cell
    /// upstream, `score` awards its creation score, `changed` makes it pulse. Type `None` changes nothing.
    Item* GenItem(ItemType type, ColorType color, bool falling, bool score, bool changed);
    /// A loose piece at the cell's position, for shadows and flights. The caller gives it back to the pool.
    Item* CreateItem(ItemType type, ColorType color);

    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay);
    /// Carries jam along a line of cells: spreads it here if `jam`, and answers whether it goes on.
    bool JamPanelCreateCountinue(bool jam);

    /// Gives the piece back to the pool, without burst or mission report.
    void ItemDestroy();
    /// Removes the floor, the edge masks and the whole stack.
    void PanelDestroy();
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel* panel);

    /// Forgets the last stage's magic-colour cells, bottle cages, rings and tutorial seed.
    static void Clear();
    /// Gives back the last stage's warps, food exits, bear starts and belts.
    static void SpecialPanelDestory();

    // Bursts (BoardBurst.cpp, BoardMystery.cpp). None of these waits; the busy flags show what they have started.

    /// Bursts the piece or, when it cannot burst now, hits the top layer. With `rangebrust` the cell stays free
    /// during the delay; without, it is busy from now on. `comboscore` lets the combo count multiply the score.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore);
    /// Bursts the piece, whatever its flags, as one half of a combination with a piece of that type, or of `None`.
    /// The piece in `partner`'s cell, when there is one, stays there until this burst is over.
    void CombineBrust(ItemType combinetype, Board* partner = nullptr);
    /// Bursts the pieces, or hits the layers, of the four neighbours that react to a burst beside them.
    void AroundBrust();
    /// Hits the topmost layer that takes it. `arroundRoot` is the bursting neighbour; null for a direct hit.
    void PanelBrust(Board* arroundRoot);
    /// Takes the piece off the board, as food is at its exit.
    void Take();
    /// Replaces a burst mystery piece by an outcome drawn from the stage's weights.
    void MysteryChange(ColorType color);
    /// Shows `m_BrustScore` at `db` as one number, once the piece and the layer have both added to it.
    void ShowSore_Init(Board* db, ColorType color);

    // Match finding (BoardMatch.cpp). It only reads the board, allocates nothing, and never lists the asked cell.

    /// Every other cell that would burst with this one: row, column, then square. The next call overwrites the list.
    const std::vector<Board*>& FindMatchesAround();
    /// The rest of a run of three or more through this cell, which must hold a piece: left then right, or up then
    /// down, nearest first. Each fills and returns `list`.
    std::vector<Board*>& FindMatchesHorizontal(std::vector<Board*>& list) const;
    std::vector<Board*>& FindMatchesVertical(std::vector<Board*>& list) const;
    /// The other three cells of the first square of this cell's colour.
    std::vector<Board*>& FindMatches2X2(std::vector<Board*>& list) const;
    /// The same for any colour.
    bool FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const;
    /// The same for a piece that arrives from the side `exception`: only the two squares on the far side.
    bool FindMatches2X2(ColorType color, SQR_DIR exception, std::vector<Board*>& countedItem) const;
    /// One square. Appends its cells, and empties the list when that does not make three.
    bool FindMatches2X2(bool right, bool bottom, ColorType color, std::vector<Board*>& countedItem) const;
    /// Appends the cells in that direction for as long as they match the colour.
    void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const;
    /// The cell exists and holds a piece of that colour that is at rest and may match.
    static bool FindMatches_Color_Check(ColorType color, const Board* board);

    // Where pieces come from (BoardTopology.cpp)

    /// The side that pieces come from at present.
    DROP_DIR DropDir() const { return m_PossibleDropDirs[SeleteDropIndex]; }
    bool HasOneDropDir() const { return m_PossibleDropDirs.size() == 1; }
    /// One of `m_PossibleDropDirs`; any other is ignored.
    void SetDropDir(DROP_DIR dir);
    /// Lets `drop`, or this cell for null, choose again among its directions, preferring a side that has a piece.
    void ChangeDropDir(Board* drop);
    /// The source: the neighbour in `DropDir`.
    Board* Drop() const { return (*this)[DropDir()]; }
    /// The neighbour in each of `m_PossibleDropDirs`, null ones included.
    std::vector<Board*> Drops() const;
    /// The cells on either side of the source.
    Board* DropLeft() const;
    Board* DropRight() const;
    /// The cell that pieces really come from, past holes and through a warp; null where new pieces enter.
    Board* GetDropBoard() const;
    /// The neighbours that take pieces from this cell.
    std::vector<Board*> DropReference() const;
    /// The neighbours that point at this cell, fixed or not: the way the gravity arrows run.
    std::vector<Board*> GravityReference() const;
    bool GravityReferenceItemExist() const;
    /// `side` feeds one of this cell's feeders.
    bool IsCheckDropLine(const Board* side) const;
    /// The unit vector towards the source.
    Vec3 GetDropVector() const;
    /// One cell downstream, at depth `z`.
    Vec3 GetWarpDropVector(float z) const;
    /// The local place of a layer that lies `margin` beyond the downstream edge.
    Vec3 GetDropPanelPostion(PanelType type, float margin) const;
    /// Turns a node that is drawn for pieces falling down, so that it fits this cell's direction.
    void SetDropRotation(Node& node) const;
    ConveyerBeltPanel* GetConveyerBeltPanel() const;

    // Falling and refilling (BoardDrop.cpp, BoardSpawn.cpp)

    /// Refills this cell and the chain upstream of it by one step. `pb` is the cell downstream that asks; null for a
    /// drop start. True when pieces will keep coming this way, so that `pb` need not take one diagonally.
    bool GravityDropItemRow(Board* pb);
    /// Whether that pair of the stage's spawn lines lets pieces enter here. The rows count only with gravity.
    bool IsOnSpawnLine(const std::vector<bool>& columns, const std::vector<bool>& rows) const;
    /// Spawns a piece where the flow begins; false when the stage's spawn lines close this cell.
    bool TopSpawnItem();
    /// Takes a piece from `top` if that is a creator, or the entrance of this cell's warp.
    bool CreatorSpawnItem(Board* top);
    bool CreatorSpawnItem_Side(Board* side);
    /// The cell that can give `bd` a piece diagonally, or null.
    Board* SideDrop(Board* bd);
    /// No cell that this one feeds directly is waiting for a piece.
    bool CheckLastDrop() const;
    static bool CheckLastDrop(const Board* dropReference);
    /// Moves the piece of `drop` here at once, and lets it be seen falling; `side` for a diagonal step.
    void ItemDrop(Board* drop, bool side);
    void ItemDropAnim(bool create, bool side);
    /// The two halves of a passage from the entrance `top` to this exit.
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);

    // Set by the template

    const Template* m_maskPrefab = nullptr;
    GravityDisplayer* m_GravityDisplayer = nullptr;

    // Set by `Init`

    MatchManager* m_matchMgr = nullptr;
    ItemManager* m_itemMgr = nullptr;
    const Stage* m_stage = nullptr;            ///< The controller's record.
    std::vector<DROP_DIR> m_PossibleDropDirs;  ///< Never empty; without `List`.
    int SeleteDropIndex = 0;                   ///< Which of them is `DropDir`.
    bool IsListDrop = false;                   ///< The stage marks the cell as a drop start.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;       ///< The diagonal that is tried first: the one that gave last.

    // Content. Pieces and layers belong to the pool: across a wait, hold a `Handle` to them.

    Item* m_item = nullptr;
    Handle<Item> CoveyerItem;         ///< The piece that is parked while the belts move.
    std::vector<Panel*> m_listPanel;  ///< Lowest first. A stele or jewel tree is in the stack of each of its cells.
    Panel* m_defaultPanel = nullptr;  ///< The floor.
    Node* m_maskX = nullptr;
    Node* m_maskY = nullptr;
    Board* m_warpInBoard = nullptr;   ///< Of an exit: its entrance.
    Board* m_warpOutBoard = nullptr;  ///< Of an entrance: its exit.
    Panel* m_warpInPanel = nullptr;
    Panel* m_warpOutPanel = nullptr;

    bool IsCreatorEmpty = false;
    bool IsCreatorFood = false;
    bool IsCreatorSprial = false;
    bool IsCreatorTimeBomb = false;
    bool IsCreatorFoodSprial = false;
    bool IsCreatorFoodTimeBomb = false;
    bool IsCreatorSprialTimeBomb = false;
    bool IsCreatorKey = false;
    bool IsCreatorKeyFood = false;
    bool IsCreatorKeyTimeBomb = false;
    bool IsWarpInBoard = false;
    bool IsWarpOutBoard = false;
    bool IsConveyerBeltBoard = false;
    bool IsCakeBoard = false;
    bool IsJamBoard = false;
    bool IsRingBoard = false;
    bool IsSteleHide = false;

    // What is under way

    bool IsMatchingCheck = false;       ///< The next match check must look at the cell.
    bool IsMatchBrust = false;          ///< Part of a match that is about to burst.
    bool IsItemBrusting = false;        ///< The piece is bursting or being taken.
    bool IsPanelBrusting = false;       ///< A layer has just been hit and is spared hits from beside.
    int PanelBrustingCount = 0;         ///< Layer hits that have not completed; the turn waits for them.
    bool IsDropAnim = false;            ///< The piece is still falling into the cell.
    Board* m_CombinePartner = nullptr;  ///< Of the combination that this cell's burst runs; let go when it is over.
    bool IsCombinePartner = false;  ///< The piece waits for the combination that it was swapped into: it does not fall.
    ItemType m_NextItemType = ItemType::None;  ///< What the burst leaves in the cell.

    int m_BrustScore = 0;            ///< Gathered for the next floating number.
    bool m_ScoreShowing = false;     ///< That number is waiting to be shown...
    bool m_ItemScoreDelay = false;   ///< ...for the piece's share,
    bool m_PanelScoreDelay = false;  ///< ...or for the layer's.

    // Registries of the running stage, in the order of creation

    static inline std::vector<Board*> ListMagicColorBoard;
    static inline std::vector<Panel*> ListWarpPanel;
    static inline std::vector<Panel*> ListFoodArvPanel;
    static inline std::vector<Panel*> ListBearStartPanel;
    static inline std::vector<RingPanel*> ListRingPanel;
    static inline std::vector<BottleCagePanel*> ListBottlePanel;
    static inline std::vector<ConveyerBeltPanel*> ListConveyerBeltPanel;
    static inline int WarpCount = 0;  ///< Entrances. No piece passes more warps than that in one turn.

    /// The colours that a tutorial wants the next spawned pieces to have, in force while `IsTutorialSeed` is set.
    static inline std::vector<ColorType> ListSeed;
    static inline bool IsTutorialSeed = false;
    /// Uses up the next of those colours; `Rnd` when none is in force.
    static ColorType TakeSeedColor();

private:
    std::vector<Board*> GetSquare(int before, int after, bool onlyboundary) const;
    bool IsHeldAtWarp() const;
    /// The bodies of GravityDropItemRow() and CheckLastDrop(), which mark the cell while they run.
    bool RefillRow(Board* pb);
    bool IsLastDrop() const;

    Panel* MakePanel(PanelType type, Vec3 localPosition, int def, int val, const std::string& addInfo);
    void RegisterPanel(Panel& panel);
    Board* FindWarpPartner(PanelType type, int val) const;
    Node* MakeMask(Vec2 offset);
    void SpreadJam();

    Routine Co_Brust(float delay, bool sound, bool comboscore);
    void BeginItemBrust();
    Action ItemCompletion(bool comboscore, bool hitsLayer);
    Routine Co_ItemBrustComplete();
    void LeaveNextItem(ColorType color);
    Routine Co_PanelBrustComplete(Handle<Panel> panel, bool destroy);
    Routine Co_Take();
    Routine Co_ShowScore(Board* db, ColorType color);
    void ResumeMatching();

    bool PointsAt(const Board* source) const;
    bool TakesFrom(const Board* source) const;
    bool IsFollowedBy(const Board* neighbour) const;
    bool CanTakeDiagonally(const Board* side) const;
    bool SideFill();

    int m_x = 0;
    int m_y = 0;
    std::array<Board*, 9> m_neighbours{};     ///< By `SQR_DIR`.
    bool IsRefilling = false;                 ///< GravityDropItemRow() is under way here.
    mutable bool IsCheckingLastDrop = false;  ///< So is CheckLastDrop(), a query that must not loop either.
    std::vector<Board*> MatchItemList;
    std::vector<Board*> TempList;
};
