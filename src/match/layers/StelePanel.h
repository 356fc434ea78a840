#pragma once

#include "match/layers/Panel.h"

/// The size of a stele, in columns by rows. Stage files store it as the layer's defence.
enum class SteleType { Stele_2X1 = 1, Stele_1X2 = 2, Stele_2X2 = 3, Stele_3X2 = 4, Stele_2X3 = 5 };

/// A relic that lies under the covers of several cells.
class StelePanel final : public Panel {
public:
    /// Collects the cells of the stele, whose top left one is the layer's own.
    void SetSteleBoards(SteleType type);

    std::vector<Board*> m_ListSteleBoard;
};
