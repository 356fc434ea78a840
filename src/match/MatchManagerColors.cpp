// The colours in play, and the relief for a stage that the player keeps failing: fewer colours make more matches.

#include <algorithm>

#include "frame/GameManager.h"
#include "match/MatchManager.h"

namespace {

// Failures in a row from which one colour becomes rare, and from which another is left out.
constexpr int kFailsToThinColor = 4;
constexpr int kFailsToDropColor = 9;

// The order in which colours are tried for relief, and also the full set for the bonus time.
constexpr ColorType kColorsFromLast[] = {ColorType::ORANGE, ColorType::PURPLE, ColorType::BLUE,
                                         ColorType::GREEN,  ColorType::YELLOW, ColorType::RED};

bool HasGoalOf(const Stage& stage, ColorType color) {
    // Relies on a colour and its goal kind having the same number in both enums.
    const auto kind = static_cast<MissionKind>(color);
    return stage.isOrderNMission && std::ranges::count(stage.missionInfo, kind, &MissionInfo::kind) > 0;
}

bool HasLayerOf(const Stage& stage, ColorType color) {
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& layer : cell.listinfo) {
            const bool isColored = layer.paneltype == PanelType::Ring || layer.paneltype == PanelType::Cracker;
            // For these two layers `defence` holds a colour, not a strength.
            if (isColored && layer.defence == static_cast<int>(color)) return true;
        }
    }
    return false;
}

}  // namespace

void MatchManager::StageSetting() {
    m_AppearColor.clear();
    for (int i = 0; i < MatchDefine::MaxColor; ++i) {
        // Entry 0 of the stage's flags is the colour numbered 1.
        if (m_CSD.appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
    }
}

// Works on the list that `StageSetting` fills, so it must run after it. With 4 failures one colour
// becomes rare and is left out of 3 draws in 10. With 9, one is removed, if more than the minimum
// are in play, and another is left out of 8 in 10.
void MatchManager::CrazyLevelSetting() {
    m_CrazyColorProb = 0;
    const int fails = m_gameMgr->m_GameData.SSD_GetData(m_StageIndex).m_failCnt;
    if (fails < kFailsToThinColor) return;

    const auto findSpareColor = [this] {
        for (ColorType color : kColorsFromLast) {
            if (TryCrazyLevelColor(color)) return color;
        }
        return ColorType::None;
    };
    if (fails >= kFailsToDropColor && std::ssize(m_AppearColor) > MatchDefine::AppearColorMin) {
        // When no colour can be spared this is `None`, and nothing is erased.
        std::erase(m_AppearColor, findSpareColor());
    }
    if (const ColorType rare = findSpareColor(); rare != ColorType::None) {
        m_CrazyColorProb = fails - 1;
        // Moved to the end because `GetRandomColor` leaves a colour out by shortening the range by
        // one.
        std::erase(m_AppearColor, rare);
        m_AppearColor.push_back(rare);
    }
}

bool MatchManager::TryCrazyLevelColor(ColorType color) const {
    return std::ranges::count(m_AppearColor, color) > 0 && !HasGoalOf(m_CSD, color) && !HasLayerOf(m_CSD, color);
}

ColorType MatchManager::GetRandomColor() const {
    int choices = static_cast<int>(m_AppearColor.size());
    if (m_CrazyColorProb > 0 && RulesRandom().Range(0, 10) < m_CrazyColorProb) --choices;
    return m_AppearColor[RulesRandom().Range(0, choices)];
}

void MatchManager::SetBonusTimeRandomColor() {
    m_AppearColor.assign(std::begin(kColorsFromLast), std::end(kColorsFromLast));
    // Without this the last colour of the new list would be thinned in place of the rare one.
    m_CrazyColorProb = 0;
}
