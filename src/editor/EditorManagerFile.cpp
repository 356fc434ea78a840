// Loading, saving and test-playing the stage being edited.

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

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
    stage.DropDirs.clear();
    for (const SpawnLines& lines : kSpawnLines) (stage.*lines.rows).clear();
    return stage;
}

/// The first few of `lines`, and how many there are in all.
std::string Shown(std::vector<std::string> lines, std::string_view one, std::string_view many) {
    const std::size_t count = lines.size();
    lines.resize(std::min(count, kMostFaultsShown));
    return fmt::format("{} {}\n{}", count, count == 1 ? one : many, fmt::join(lines, "\n"));
}

}  // namespace

void EditorManager::Adopt(Stage stage) {
    CSD = std::move(stage);
    FillShortLists(CSD);
    SetStage();
}

void EditorManager::LoadStage() {
    const Stage blank = BlankStage(PanelType::Default_Full, ItemType::Normal, ColorType::Rnd);
    try {
        const std::optional<Stage> stage = m_file->Read();
        Adopt(stage.value_or(blank));
        const std::string opened =
            std::exchange(m_isBackFromTestPlay, false) ? "Back from test play. The stage is saved in " : "Opened ";
        ReportFaults(stage ? opened + m_file->Path()
                           : "A new stage. Saving will create " + std::filesystem::absolute(m_file->Path()).string());
    } catch (const std::runtime_error& error) {
        Adopt(blank);
        Report(fmt::format("The file cannot be read. Save and Test play leave it alone; Wipe and save writes over "
                           "it.\n{}",
                           error.what()),
               true);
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
    CSD.isUseGravity = HasOwnDirections(CSD);
    m_file->Write(AsWritten(CSD));
}

void EditorManager::NewStage() {
    try {
        // What the file held is thrown away, so it does not matter whether it could be read.
        m_file->Replace(AsWritten(BlankStage(PanelType::Default_Full, ItemType::Normal, ColorType::Rnd)));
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
    StageReview review = ReviewStage(CSD, fmt::format("{}.txt", m_Stage));
    for (const std::string& fault : review.faults) platform::Log(fault);
    if (!review.faults.empty()) {
        Report(
            fmt::format("{}, but it cannot be played: {}", news, Shown(std::move(review.faults), "fault.", "faults.")),
            true);
        return false;
    }
    // They can be played, so they do not stop a test play, but they are hardly ever meant.
    std::vector<std::string> remarks;
    for (StageRemark& remark : review.remarks) {
        platform::Log(remark.text);
        remarks.push_back(std::move(remark.text));
    }
    std::string text = news;
    if (!remarks.empty())
        text += "\n" + Shown(remarks, "thing plays, but may not be meant:", "things play, but may not be meant:");
    Report(text, false);
    return true;
}

void EditorManager::ReportNewBoardCell(int cell, PanelType layer) {
    Report(fmt::format("Cell {} (x {}, y {}) was not on the board. {} needs a floor, so the cell has one now.", cell,
                       cell % MatchDefine::MaxX, cell / MatchDefine::MaxX, EnumName(layer)),
           false);
}

void EditorManager::Report(const std::string& text, bool isTrouble) {
    m_status->SetText(text);
    m_status->SetColor(isTrouble ? m_troubleColor : m_statusColor);
}
