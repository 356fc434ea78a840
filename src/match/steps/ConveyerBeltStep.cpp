#include "match/steps/ConveyerBeltStep.h"

#include "match/Board.h"
#include "match/layers/ConveyerBeltPanel.h"

ObstacleStep::HandOver ConveyerBeltStep::Act() {
    const std::vector<ConveyerBeltPanel*>& belts = Board::ListConveyerBeltPanel;
    if (belts.empty()) return HandOver::AtOnce;

    AnimCnt += static_cast<int>(belts.size());
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting();
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove([this] { OnMoved(); });
    for (ConveyerBeltPanel* belt : belts) belt->Unpark();
    return HandOver::WhenStill;
}

void ConveyerBeltStep::OnMoved() {
    // Not left to the tick, which stops when a late burst makes another phase current.
    if (--AnimCnt > 0) return;
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltStop();
}
