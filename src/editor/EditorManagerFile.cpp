// Loading, saving and test-playing the stage being edited.

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "editor/CompManager.h"
#include "editor/EditorManager.h"
#include "editor/EditorSession.h"
#include "engine/text/Text.h"
#include "match/SpawnLines.h"
#include "match/StageValidation.h"
#include "platform/Log.h"

namespace {

/// The rest go to the log only.
constexpr std::size_t kMostFaultsShown = 3;

/// Lengthens the lists that are too short to be shown. One that is too long stays so, for validation to report.
void FillShortLists(Stage& stage) {
    const auto fill = []<class T>(std::vector<T>& list, std::size_t length, const std::type_identity_t<T>& entry) {
        if (list.size() < length) list.resize(length, entry);
    };
    fill(stage.DropDirs, MatchDefine::kCellCount, {DROP_DIR::U});
    fill(stage.panels, MatchDefine::kCellCount, {});
    fill(stage.items, MatchDefine::kCellCount, ItemType::None);
    fill(stage.colors, MatchDefine::kCellCount, ColorType::None);
    for (const SpawnLines& lines : kSpawnLines) {
        fill(stage.*lines.columns, MatchDefine::MaxX, false);
        fill(stage.*lines.rows, MatchDefine::MaxY, true);
    }
}

bool HasOwnDirections(const Stage& stage) {
    return std::ranges::any_of(stage.DropDirs, [](const std::vector<DROP_DIR>& sides) {
        return std::ranges::count(sides, DROP_DIR::U) != std::ssize(sides);
    });
}

/// `rules` with everything that the editor has controls for taken from `board`.
Stage Combine(Stage rules, const Stage& board) {
    rules.DropDirs = board.DropDirs;
    rules.isUseGravity = board.isUseGravity;
    rules.panels = board.panels;
    rules.items = board.items;
    rules.colors = board.colors;
    rules.focus = board.focus;
    for (const SpawnLines& lines : kSpawnLines) {
        rules.*lines.columns = board.*lines.columns;
        rules.*lines.rows = board.*lines.rows;
    }
    return rules;
}

/// Empties the lists that mean nothing without gravity, which leaves them out of the file.
Stage AsWritten(Stage stage) {
    if (stage.isUseGravity) return stage;
    if (!HasOwnDirections(stage)) stage.DropDirs.clear();
    for (const SpawnLines& lines : kSpawnLines) (stage.*lines.rows).clear();
    return stage;
}

}  // namespace

void EditorManager::Adopt(Stage stage) {
    CSD = std::move(stage);
    FillShortLists(CSD);
    m_adoptedDropDirs = CSD.DropDirs;
    SetStage();
}

void EditorManager::LoadStage() {
    const Stage blank = BlankStage(PanelType::Default_Full, ItemType::Normal, ColorType::Rnd);
    try {
        const std::optional<Stage> stage = m_file->Read();
        Adopt(stage.value_or(blank));
        const std::string opened = m_isBackFromTestPlay ? "Back from test play. The stage is saved in " : "Opened ";
        ReportFaults(stage ? opened + m_file->Path()
                           : "A new stage. Saving will create " + std::filesystem::absolute(m_file->Path()).string());
    } catch (const std::runtime_error& error) {
        Adopt(blank);
        Report(fmt::format("The file cannot be read, and will not be overwritten.\n{}", error.what()), true);
    }
}

bool EditorManager::SaveStage() {
    ToggleBoxSave();
    try {
        WriteStage();
    } catch (const std::runtime_error& error) {
        Report(fmt::format("Not saved.\n{}", error.what()), true);
        return false;
    }
    ShowRules();
    return ReportFaults("Saved " + m_file->Path());
}

void EditorManager::WriteStage() {
    if (std::optional<Stage> changed = m_file->ReadChanges()) CSD = Combine(*std::move(changed), CSD);
    // The flag also decides whether the rows' spawn lines count, so a file keeps its own until an arrow is changed.
    if (CSD.DropDirs != m_adoptedDropDirs) CSD.isUseGravity = HasOwnDirections(CSD);
    m_adoptedDropDirs = CSD.DropDirs;
    m_file->Write(AsWritten(CSD));
}

void EditorManager::NewStage() {
    try {
        m_file->ReadChanges();  // Throws for a file that has become unreadable.
        m_file->Write(AsWritten(BlankStage(PanelType::Default_Full, ItemType::Normal, ColorType::Rnd)));
    } catch (const std::runtime_error& error) {
        return Report(fmt::format("Not saved.\n{}", error.what()), true);
    }
    LoadStage();
}

void EditorManager::PlayGame() {
    if (!SaveStage()) return;
    Destory_Scene();
    EditorSession::Get().BeginTestPlay(CSD);
}

void EditorManager::Destory_Scene() {
    CompManager::Destory_Comp();
}

bool EditorManager::ReportFaults(const std::string& news) {
    std::vector<std::string> faults = FindStageFaults(CSD, fmt::format("{}.txt", m_Stage));
    if (faults.empty()) {
        const bool isBare = CSD.missionInfo.empty() && CSD.limit_Move == 0;
        Report(isBare ? news + "\nIt has no goals or moves yet. Set them in the file, then save or test-play." : news,
               false);
        return true;
    }
    for (const std::string& fault : faults) platform::Log(fault);
    const std::size_t count = faults.size();
    faults.resize(std::min(count, kMostFaultsShown));
    Report(fmt::format("{}, but it cannot be played: {} {}.\n{}", news, count, count == 1 ? "fault" : "faults",
                       fmt::join(faults, "\n")),
           true);
    return false;
}

void EditorManager::Report(const std::string& text, bool isTrouble) {
    m_status->SetText(text);
    m_status->SetColor(isTrouble ? m_troubleColor : m_statusColor);
}
