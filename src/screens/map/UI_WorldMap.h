#pragma once

#include "frame/UI_Base.h"

/// The root of the screen between stages. Each arrival on it brings at most one popup: the hot-time gift, the daily
/// reward or the rating prompt.
class UI_WorldMap final : public UI_Base, public Published<UI_WorldMap> {
public:
    /// Once the player has gone from a result straight on to the next stage, arrivals bring no popups and load no ads
    /// for the rest of the run.
    bool isNextLevel() const { return m_isNextLevel; }
    void isNextLevel(bool isNext) { m_isNextLevel = isNext; }

    void StartUI() override;
    void EndUI() override {}
    /// Refreshes the asset bar and starts the map's music.
    void UpdateUI();

private:
    bool m_isNextLevel = false;
};
