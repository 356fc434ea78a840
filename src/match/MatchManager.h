#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/Engine.h"
#include "match/MatchStates.h"
#include "match/Stage.h"

class BaseStep;
class Board;
class Border;
class ConveyerBeltPanel;
class GameManager;
class Item;
class ItemManager;
class RewardBox;
class UI_ThreeMatch;

/// The controller of a stage. It owns the cells, the stage record, the score and the phases of a turn, and the rest of
/// the game reaches the board through it. Each topic below has a source file of its own.
///
/// Its node is the root of everything that belongs to the running stage: the field and the managers of pieces,
/// missions and abilities. Work that must not outlive a stage is owned by a node under that root; see `StopStage`.
class MatchManager final : public Component, public Published<MatchManager> {
public:
    MatchManager();
    ~MatchManager() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    /// Enters the phase within this call, so phases with nothing to do chain.
    void SetStep(StepType step);
    /// Null off the board.
    Board* GetBoard(int x, int y) const {
        const bool isInside = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
        return isInside ? m_ListBoard[x + MatchDefine::MaxX * y] : nullptr;
    }
    /// A random cell with a plain piece that can burst; null when there is none.
    Board* GetNormalItemBoard() const;
    /// Up to that many different ones, whose pieces are also at rest.
    std::vector<Board*> GetNormalItemBoards(int cnt) const;
    /// The first cell with a special piece that can burst; null when there is none.
    Board* GetSpecialItem() const;
    void SetBackground(int stageIndex);
    std::string GetStageText() const { return std::to_string(m_StageIndex); }
    void GoToEditor();

    // Starting and stopping

    /// A stage that is missing or broken shows a notice and returns to the world map.
    void StartGame(int stage);
    /// The same stage again, freshly loaded.
    void StartGame();
    void StartGame(Stage stage);
    /// While set, this record is played as the stage of that number, without tutorial.
    void SetStandInStage(std::optional<Stage> stage, int number = 1) {
        m_standInStage = std::move(stage);
        m_standInNumber = number;
    }
    bool IsStandIn() const { return m_standInStage && m_StageIndex == m_standInNumber; }
    /// Ends all that the stage has running; starting and leaving a stage begin with it. The phase stops, pooled objects
    /// go back, and every routine, timed call and tween owned by this node or one below it is dropped. Handles to those
    /// nodes become null, so a callback that is handed to an outsider can tell that its stage is over.
    void StopStage();
    /// Starts the stage's tutorial; false when it has none.
    bool TutorialCheck();

    // Colours in play

    ColorType GetRandomColor() const;
    void SetBonusTimeRandomColor();

    // Match states and the end of a stage

    void SetMatchState(MatchState state);
    /// Counts a failure in the stage's saved run of failures, or ends that run.
    void StageFailCount(bool isfail);
    /// The offer for the failure that is about to be counted. It grows with the second and the third of an attempt.
    GameContinueType ContinueOffer() const;
    /// Counts the play in the stage's record and reports it.
    void Analytics_GameEnd(bool isClear);
    void PlayTimeCheck();
    /// Leaves for the world map.
    void EndGame();

    // Bonus time and reward pieces

    void BonusTime();
    /// Shows the overlay that lets a tap skip the rest of the bonus time.
    void EnableMatchPause();
    /// Lets a bomb jump onto a plain piece for a count of 1, and then a rainbow for 2 or more.
    void Continue_BonusItem(int itemCount, Action complete);
    /// The same with one piece: 0 to 4 are row, column, cross, bomb and rainbow.
    void AdReward_Item(int item);

    // Swap

    /// The player has dragged `A` onto its neighbour `B`.
    void Switching(Item* A, Item* B);

    // Burst, score and combo

    /// Bursts those of the cells that are marked `IsMatchBrust`.
    void MatchBrust(const std::vector<Board*>& boards);
    void ScoreTextShow(int Score, Board* board, ColorType color);
    /// Counts one wave of the turn.
    void ComboPlus(bool sound);
    /// Closes the turn's combo.
    void ComboText();

    // Drop topology

    void GetBoardDropStartSetting();
    /// The ends of the flow that starts at the cell; never empty.
    std::vector<Board*> FindListDropBoards(Board* board);
    static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
    void GetGravitySetting();
    void ShowGravity();
    /// The belt that `panel` hands its pieces to; null after the last cell of a belt, or where no belt follows.
    ConveyerBeltPanel* GetNextCoveyerBelt(const ConveyerBeltPanel& panel) const;

    // Move search and shuffle

    /// True when no move is left. Swaps that would only make a square do not count.
    bool ShufflingCheck();
    int GetCanSwitchingCount(Board* bd);
    /// Whether a piece of that colour completes a run when it enters `bd` from the side `exception`.
    bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    bool IsPossibleCombin(Board* a, Board* b);
    void Shuffling();
    /// The shuffle of the set-up: at once, and only when there is no move.
    void Start_Shuffling();

    // Focus and hint

    void FocusShow();
    void FocusShow(const std::vector<Item*>& items);
    void FocusInit();
    bool FocusContainsItem(const Item* i) const;
    /// Counts a step of waiting, and shows a hint once that adds up to `time` seconds.
    void HintOffer(float time);
    /// Shows another hint at once.
    void HintOffer();
    void HintTimeInit() { m_HintTime = 0; }
    void HintInit();
    bool HintContainsItem(const Item* i) const;
    /// The cells of a match that one swap would make, or none. The last holds the piece to move towards `sqr_dir`.
    const std::vector<Board*>& GetHintBoard(SQR_DIR& sqr_dir);

    // Set by the scene
    Node* m_gameField = nullptr;  ///< Parent of the cells and of the effects.
    Border* m_border = nullptr;
    const Template* Board_Prefab = nullptr;
    SpriteRenderer* m_Background = nullptr;
    std::vector<const Sprite*> m_backSprite;  ///< One for every ten stages, over and over.
    ParticleSystem* m_BackgroundParticle = nullptr;
    ::RewardBox* RewardBox = nullptr;
    bool ShowScoreText = true;
    int MaxComboCnt = 5;  ///< The highest number that a combo sound has.
    int MaxShuffleTryCount = 999;

    GameManager* m_gameMgr = nullptr;
    ItemManager* m_itemMgr = nullptr;
    UI_ThreeMatch* m_uiThree = nullptr;

    std::vector<Board*> m_ListBoard;      ///< By cell index; made in the first step and kept.
    std::vector<Board*> m_ListDropStart;  ///< Where each step's refill begins.
    std::vector<Board*> m_ListDropHead;   ///< Where pieces enter the board.
    int TopEmptyCnt = 0;                  ///< Rows without a cell.
    int BottomEmptyCnt = 0;

    std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;  ///< Null until a stage begins to play.
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;

    int m_DataSet = 0;
    int m_StageIndex = 0;  ///< From 1.
    Stage m_CSD;           ///< The stage being played. Its move limit counts down.
    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;  ///< In how many draws out of ten the last colour in play is left out.

    int GameScore = 0;
    int ComboCnt = 1;       ///< The number of the turn's current wave.
    int BonusComboCnt = 1;  ///< The factor of a bonus piece's score.
    int CountineFail = 0;   ///< Failures in this attempt at the stage.
    int CreateCnt = 0;      ///< Bonus pieces that are being made.
    bool IsShowComboText = false;
    bool SpecialEffect = false;  ///< An ability holds the board: nothing falls or matches.
    bool MatchPause = false;     ///< The player has skipped the rest of the bonus time.
    bool isSwitching = false;
    bool IsPlaytimeChk = false;  ///< False once the game has been in the background during the stage.
    double GameStartTime = 0;

    bool m_IsFocus = false;
    std::vector<Handle<Item>> List_FocusItem;
    bool m_HintOffer = false;
    int m_HintBoard = -1;  ///< Where among the candidates the hint search starts; -1 draws anew.
    float m_HintTime = 0;
    std::vector<Handle<Item>> List_HintItem;  ///< The last is the piece to move.

    /// Raised for every move that is spent. Emptied when a stage starts.
    static inline Signal<> SwitchingApply;

private:
    /// What a hinted swap makes. A corner is any T, L or cross.
    enum class HintShape { Combination, Five, Corner, Four, Square, Three };

    void SetBackgroundSize();

    void LoadAndStart(int set);
    void RefuseStage(const std::string& reason);
    /// `path` holds the cells from the start of the search to `board`.
    std::vector<Board*> FindListDropBoards(Board* board, std::vector<Board*>& path);
    void StepInit();
    void VariableInit();
    void MissionPopupSetting();
    void BoardSetting();
    void PanelSetting();
    void BoardPosionSetting();
    Routine RegenMatches();
    bool MatchsCheckAndChange();

    void StageSetting();
    void CrazyLevelSetting();
    bool TryCrazyLevelColor(ColorType color) const;

    void EnterGameClear();
    void EnterGameFail();

    Routine Co_BonusTime();
    Routine CreateBonusItem(Board* board);
    Routine Co_AllBrustSpecialPiece();
    Routine UntilSettled();
    /// Adds at once about what the rest of the bonus time would have scored.
    Routine Co_UpdateBonusScore(int remain_MoveCnt);
    Routine Co_Continue_BonusItem(int itemCount, Action complete);
    Routine GivePiece(ItemType type);
    Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);

    Routine Co_Switching(Handle<Item> A, Handle<Item> B);
    Routine Exchange(Handle<Item> A, Handle<Item> B);
    Routine Combine(Handle<Item> A, Handle<Item> B, bool checkCombine_A);
    void SpendMove(const Item* A, const Item* B);

    Routine Co_Shuffling();
    bool RecolorUntilMovable();
    void FailByShuffling();
    const std::vector<Board*>& GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception, int countX, int countY,
                                                bool cheackY);

    Routine Co_StopFocus();
    Routine Co_StopHint();
    SQR_DIR GetPreferredHint(Board* bd);
    SQR_DIR GetDefaultHint(Board* bd);
    SQR_DIR GetFirstHint(Board* bd, std::initializer_list<HintShape> shapes);
    SQR_DIR GetHintBoard(Board* bd, int countX, int countY, bool cheackY);
    SQR_DIR GetHintBoard2x2(Board* bd);
    void GetHintBoardCombin(Board* bd, SQR_DIR& sqr_dir);

    std::optional<Stage> m_standInStage;
    int m_standInNumber = 1;
    // Work lists, kept so that the searches allocate nothing.
    std::vector<Board*> hintbds, hintbds2x2, li_board_x, li_board_y;
};
