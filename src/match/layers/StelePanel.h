#pragma once

#include "match/layers/Panel.h"

/// The size of a stele, in columns by rows. Stage files store it as the layer's defence.
enum class SteleType { Stele_2X1 = 1, Stele_1X2 = 2, Stele_2X2 = 3, Stele_3X2 = 4, Stele_2X3 = 5 };

/// A relic that lies under the covers of several cells, and is found when the last of them has gone.
class StelePanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Collects the cells of the stele, whose top left one is the layer's own.
    void SetSteleBoards(SteleType type);
    /// From that cell to the middle of a stele of the type.
    static Vec3 GetCorrectPos(int steletype);

    /// Called by a cover that is used up, never by a cell. It does not answer.
    void Brust(Board* arroundRoot, Answer Complete) override;
    /// The last stele of the goal takes every cover on the board with it.
    void MissionApply() override;

    std::vector<Board*> m_ListSteleBoard;
};

/// A floor that hides what may be a part of a stele, until the pieces bursting on it have worn it away.
class SteleHidePanel final : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Answer Complete) override;
    void CheckSteleClear();
};
