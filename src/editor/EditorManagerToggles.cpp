// The toggles that say in which columns or rows each kind of piece may enter.

#include <algorithm>

#include "editor/EditorManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "match/SpawnLines.h"

using engine::Toggle;

// The order of the nodes carries meaning: child `k` of a group stands for column or row `k`, and
// the group's number also picks its entry in `kSpawnLines`.
void EditorManager::FindToggles() {
    const Node& area = *GetNode().Find("CheckGroups");
    ToggleSwitch = area.Find("ToggleSwitch")->Get<Toggle>();
    ToggleSwitchText = ToggleSwitch->GetNode().Find("XroY")->Get<Text>();
    for (std::size_t group = 0; group < m_toggleGroups.size(); ++group) {
        const Node& lines = *area.Find(kToggleNames[group].group);
        for (int k = 0; k < lines.ChildCount(); ++k)
            m_toggleGroups[group].lines.push_back(lines.Child(k).Get<Toggle>());
        m_toggleGroups[group].all = area.Find("AllCheckGroups")->Find(kToggleNames[group].all)->Get<Toggle>();
    }
}

std::vector<bool>& EditorManager::LinesOf(int group) {
    return CSD.*(ToggleOn ? kSpawnLines[group].columns : kSpawnLines[group].rows);
}

// Nothing checks `k` against the length of the list. `Adopt` sees to it that the lists are long
// enough for the grid.
void EditorManager::ToggleBoxSave() {
    for (int group = 0; group < std::ssize(m_toggleGroups); ++group) {
        const std::vector<Toggle*>& lines = m_toggleGroups[group].lines;
        for (std::size_t k = 0; k < lines.size(); ++k) LinesOf(group)[k] = lines[k]->IsOn();
    }
}

void EditorManager::ToggleBoxLoad() {
    for (int group = 0; group < std::ssize(m_toggleGroups); ++group) {
        const auto& [lines, all] = m_toggleGroups[group];
        for (std::size_t k = 0; k < lines.size(); ++k) lines[k]->SetOn(LinesOf(group)[k]);
        // The "all" toggle is derived and not stored in the stage; one line that is off turns it
        // off.
        all->SetOn(std::ranges::all_of(lines, &Toggle::IsOn));
    }
}

// Changes the toggles alone. `CSD` learns of it at the next `ToggleBoxSave`.
void EditorManager::clickAllCheckToggle(int idxType) {
    if (idxType < 0 || idxType >= std::ssize(m_toggleGroups)) return;
    const auto& [lines, all] = m_toggleGroups[idxType];
    for (Toggle* line : lines) line->SetOn(all->IsOn());
}

void EditorManager::FollowToggleSwitch() {
    if (ToggleSwitch->IsOn() == ToggleOn) return;
    // The order matters: `LinesOf` goes by `ToggleOn`, so the toggles must be stored under the old
    // axis before it changes and loaded under the new one after.
    ToggleBoxSave();
    ToggleOn = ToggleSwitch->IsOn();
    ToggleBoxLoad();
    static const std::string kAxes[] = {"Y", "X"};
    ToggleSwitchText->SetText(kAxes[ToggleOn]);
}
