#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/StageFile.h"
#include "frame/Engine.h"
#include "match/Stage.h"

namespace engine {
class Toggle;
}
class Comp;
class EBoard;
class StandIns;

/// The controller of the level editor's scene. It holds the stage being edited, shows it on the cells and the spawn
/// toggles, and carries out what concerns the stage as a whole.
class EditorManager final : public Component, public Published<EditorManager> {
public:
    /// The groups of spawn toggles, in the order of `kSpawnLines`.
    enum class TOGGLE_TYPE { DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM };
    /// A group's nodes in the scene.
    struct ToggleNames {
        const char* group;  ///< Its children are the toggles of the nine lines.
        const char* all;    ///< The toggle that sets them all.
    };
    static constexpr std::array<ToggleNames, static_cast<int>(TOGGLE_TYPE::NUM)> kToggleNames{{
        {"DefaultDropSpawn", "DEFAULT"},
        {"FoodDropSpawn", "FOOD"},
        {"SpiralDropSpawn", "SPIRAL"},
        {"DonutDropSpawn", "DONUT"},
        {"TimeBombDropSpawn", "TIMEBOMB"},
        {"MysterytDropSpawn", "MYSTERY"},
        {"ChameleonDropSpawn", "CHAMELEON"},
        {"KeyDropSpawn", "KEY"},
    }};

    // The cells and the palette (EditorManager.cpp)

    /// Shows `CSD` on the cells, the toggles and the info text.
    void SetStage();
    /// Null for an index outside the grid.
    EBoard* GetEBoard(int index) const;
    /// The palette entry that the mouse paints with.
    const Comp* SelectComp() const { return m_SelectComp; }
    void SelectComp(const Comp* comp);
    /// Counts the pieces and layers that are not the plain ones.
    void TextInfoUpdate();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The file (EditorManagerFile.cpp). Whatever goes wrong is shown in the status text.

    void LoadStage();
    /// Also writes a stage that has faults. True when it has been written and can be played.
    bool SaveStage();
    /// Replaces the file by a full board without goals.
    void NewStage();
    /// Saves the stage and plays it.
    void PlayGame();
    /// Says that painting that layer has laid a floor on a cell that was not on the board.
    void ReportNewBoardCell(int cell, PanelType layer);

    // The whole board (EditorManagerBoard.cpp). These do not save.

    /// Turns the content of the cells a quarter turn clockwise, but not their drop directions.
    void RotStage();
    /// Turns the drop directions alone.
    void RotStage_Drop();
    /// Replaces the stage by one without goals whose floor is a few blocks at random.
    void RandomStage();
    /// Where a quarter turn clockwise takes that cell.
    static int RotIdx(int i);

    // The spawn toggles (EditorManagerToggles.cpp)

    void ToggleBoxSave();
    void ToggleBoxLoad();
    /// Gives every toggle of that group the state of the group's "all" toggle.
    void clickAllCheckToggle(int idxType);

    Stage CSD;
    std::vector<EBoard*> m_ListEBoard;  ///< By cell index.
    bool isControl = false;

    // Set by the scene.
    const Template* m_cellTemplate = nullptr;
    float CellWidth = 80;
    float CellHight = 80;
    int m_Set = 0;
    int m_Stage = 1;
    StandIns* m_standIns = nullptr;
    Text* m_status = nullptr;  ///< What came of the last loading or saving.
    Text* m_rules = nullptr;   ///< The moves, goals and star scores, which only the file can change.
    Color m_statusColor;
    Color m_troubleColor;

private:
    struct ToggleGroup {
        std::vector<engine::Toggle*> lines;
        engine::Toggle* all = nullptr;
    };

    /// All cells the same, every colour in play, and no goals.
    static Stage BlankStage(PanelType ground, ItemType piece, ColorType color);

    void CreateCells();
    void FindToggles();
    void FollowToggleSwitch();
    std::vector<bool>& LinesOf(int group);
    void TextInfoInit();
    void SetTextInfo(ItemType type);
    void SetTextInfo(PanelType type);
    void DrawTextInfo();
    void ShowRules();

    /// Takes `stage` for the one to edit.
    void Adopt(Stage stage);
    void WriteStage();
    static void Destory_Scene();
    /// Shows `news`, followed by the stage's faults. True when it has none.
    bool ReportFaults(const std::string& news);
    void Report(const std::string& text, bool isTrouble);

    Text* TextInfo = nullptr;
    // Counts, in the order in which their kinds were first met.
    std::vector<std::pair<ItemType, int>> Dic_TextInfo_Item;
    std::vector<std::pair<PanelType, int>> Dic_TextInfo_Panel;
    Node* EditorField = nullptr;
    std::array<ToggleGroup, kToggleNames.size()> m_toggleGroups;
    engine::Toggle* ToggleSwitch = nullptr;
    Text* ToggleSwitchText = nullptr;
    bool ToggleOn = true;  ///< The toggles stand for the columns, not the rows.
    const Comp* m_SelectComp = nullptr;
    std::optional<StageFile> m_file;
    bool m_isBackFromTestPlay = false;  ///< The scene was loaded at the end of a test play, and says so once.
};
