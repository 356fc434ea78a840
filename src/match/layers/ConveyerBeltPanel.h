#pragma once

#include "match/Stage.h"
#include "match/layers/Panel.h"

/// One cell of a belt, which carries its pieces one cell on after every move.
class ConveyerBeltPanel final : public Panel {
public:
    ConveyerBeltInfo m_ConveyerBeltInfo;
    Board* m_EndBoard = nullptr;  ///< Of the first cell of a belt: its last.
};
