#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frame/Engine.h"
#include "frame/UI_Base.h"
#include "match/MatchTypes.h"
#include "screens/stage/TutorialInfo.h"

class AnimalManager;
class Board;
class GetMissionItem;
class GoalItem;
class TweenRotate;
class TweenScale;
struct MissionInfo;

/// The head-up display, which is the screen root of a stage: moves, score, goals, boosters and the banners that pass
/// over the board. It decides nothing. The match engine tells it what has happened, and it reads only its own buttons.
///
/// Whatever it has under way for a stage (goal flights, boosters, added moves) ends with that stage and calls nobody.
class UI_ThreeMatch final : public UI_Base, public Published<UI_ThreeMatch> {
public:
    /// Also the index of a booster's stock, lock flag and button.
    enum class CashItem { None = -1, Hammer = 0, Bomb = 1, Lightning = 2 };
    static constexpr int kBoosterCount = 3;
    template <class T>
    using PerBooster = std::array<T, kBoosterCount>;

    struct ScoreTextSettting {
        Color color;
        Color effectColor;  ///< Of the outline.
    };

    // Scene values

    AnimalManager* m_animalManager = nullptr;
    Node* m_threeMatchObject = nullptr;
    /// The inner edges of the two bars, between which the board is centred.
    Node* m_topPoint = nullptr;
    Node* m_bottomPoint = nullptr;
    /// The parent of everything that the display takes from the pool.
    Node* m_objPanel = nullptr;
    /// Except for the floating scores, which would cost a draw call each in among the flying icons.
    Node* m_scorePanel = nullptr;
    /// Hidden for good when there are any.
    Button* m_editStartButton = nullptr;
    Button* m_editEndButton = nullptr;

    Text* m_stageText = nullptr;
    std::vector<GoalItem*> m_listGoalItem;
    const Template* PF_GetMissionItem = nullptr;

    Text* m_moveCountText = nullptr;
    TweenScale* m_movesScale = nullptr;
    TweenRotate* m_movesRotate = nullptr;
    Color m_movesColor;
    Color m_movesWarningColor;
    Node* m_movePlusAni = nullptr;
    Text* m_movePlusText = nullptr;

    /// The stars' places on the bar, and the lit stars.
    Node *m_score1 = nullptr, *m_score2 = nullptr, *m_score3 = nullptr;
    Node *m_star1 = nullptr, *m_star2 = nullptr, *m_star3 = nullptr;
    Image* m_scoreBar = nullptr;
    Text* m_scoreText = nullptr;
    const Template* PF_ScoreText = nullptr;
    /// By `ColorType`; entry 0 is for whatever has none of the six colours.
    std::array<ScoreTextSettting, 7> m_ScoreTextSetting;

    const Template* PF_ComboText = nullptr;
    bool m_UseComboText = true;
    /// These three banners return to the pool by themselves.
    const Template* PF_ShufflingText = nullptr;
    const Template* PF_BonusTime = nullptr;
    const Template* PF_MoveWarning = nullptr;
    Node* m_StageClear = nullptr;
    /// The tap-to-skip overlay of the bonus time, which the match engine shows and hides.
    Node* m_MatchPause = nullptr;

    /// The buttons, siblings of `m_Block`.
    PerBooster<Node*> m_cashItem{};
    /// Each on a badge, its parent.
    PerBooster<Text*> m_cashItemLabels{};
    PerBooster<Node*> m_cashItemPlus{};
    PerBooster<Node*> m_cashItemCovers{};
    PerBooster<Node*> m_cashItemHints{};
    /// The dim that is shown while a cell is being chosen.
    Node* m_Block = nullptr;
    Node* m_jellyMonText = nullptr;
    const Template* PF_Cash_Hammer = nullptr;
    const Template* PF_Cash_Bomb = nullptr;
    const Template* PF_Cash_Thunder = nullptr;
    Button* m_adBtn = nullptr;
    std::vector<TutorialTarget> List_Tutorial_Target;

    // State that others read

    CashItem SelectCashItem = CashItem::None;
    /// How often each booster has struck in this stage.
    PerBooster<int> m_cashUseCnt{};

    // The screen and the stage (UI_ThreeMatch.cpp)

    void StartUI() override;
    void EndUI() override;
    void UI_Init();
    void SetBackground(int /*stageIndex*/) {}
    /// Tells the pause button and the boosters apart by their names.
    void ButtonClick(const Node& obj);

    /// The point of the UI camera's world that lies over a point of the board.
    static Vec3 BoardToUi(Vec3 point);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    // Moves and banners (HudMoves.cpp)

    /// The label shows the new count at the end of its punch, 0.15 s later.
    void MoveCountSetting(int cnt);
    void MoveWarning();
    void MoveWaringRestore() {}
    void MovePlusAni(int conut, Action endCall);
    /// Whether a caption was shown.
    bool SetComboText(int combo);
    void SetShuffling() { ShowPooled(PF_ShufflingText); }
    void SetBonusTime() { ShowPooled(PF_BonusTime); }
    /// Shows the stage-clear banner and ends when that does.
    Routine StageClearEvent();

    // Score (HudScore.cpp)

    void ScoreUIInit();
    /// Counts up to a new total. A total of 0 stops the count and puts the stars out.
    void ScoreUpdate(int score);
    /// Lets a number float up from a point of the board.
    void ScoreText(int Score, Vec3 pos, ColorType type);

    // Goals (HudGoals.cpp)

    void MissionInit(const std::vector<MissionInfo>& listInfo);
    void MissionUpdate(int index, const MissionInfo& info);
    /// Flies a goal's icon from `target`, a point of the board, to slot `index`, and runs `action` when it lands.
    /// A higher `sequence` starts slower, so that icons sent together land apart. With `scale` it swells first.
    Routine GetMissionItemAnim(Vec3 target, int index, MissionKind kind, int sequence, bool scale, Action action);
    Routine GetMissionItemAnim_Stele(Vec3 target, int index, MissionKind kind, int sequence, bool scale, int steletype,
                                     Action action);
    /// Takes back the icons in flight, whose actions then never run.
    void ClearMissionItemAnim();

    // Boosters (HudBoosters.cpp)

    void CashItemInit();
    void CashItemUpdate(int index);
    void TutorialCashItemInit(int index);
    /// Only while the board waits for a move. A booster that has run out is offered for sale instead.
    void CashItemSelect(CashItem c_item);
    /// Spends the selected booster on that cell.
    void CashItemUse(Board* board);
    /// Whether one has been spent and has yet to strike.
    bool IsBoosterUnderWay() const { return m_boostersUnderWay > 0; }
    /// Calls off the choice of a cell, for a booster or a jelly monster.
    void OnClickItemBlock();
    void JellyMon_Select(bool var);

    // The special piece offered for a video (HudRewardedExtra.cpp)

    /// The button appears only if a video is ready.
    void SetAdBtn(bool bActive);
    void AdClick();

private:
    struct Flight;

    /// A pooled copy in the middle of the panel.
    Node& ShowPooled(const Template* recipe);
    void EndStage();
    Routine RetryTopBanner();

    void MovesAnimationSetting(bool useFast);
    void MoveWarning_Sound();

    void ScoreFillAmountToPosition(float fillAmount, Node& target, bool bOffset);
    void ShowScore(float score);
    static void SetStar(Node& star);
    void HideStars();

    Handle<GetMissionItem> TakeMissionItem(std::string_view spriteName, Vec3 place);
    Routine Fly(Handle<GetMissionItem> icon, Flight flight, Action action);

    /// Puts the dim over all three buttons, and shows it with that hint; null hides it.
    void ShowBlock(const Node* hint);
    void Deselect();
    void CashItemUseApply();
    Routine C0_CashItemUse(Board* board, CashItem c_item);

    void DrawAdRewardItem();
    Routine ShowAd();
    void AdReward();

    float Start1_Score_Percent = 0;
    float Start2_Score_Percent = 0;
    Tween m_tweenScore;
    float m_currentScore = 0;  ///< As shown.
    bool m_bScoreUpdate = false;
    std::vector<Handle<GetMissionItem>> m_loadedMissionItemTemps;
    int m_boostersUnderWay = 0;
    int m_adRewardItem = 0;
};
