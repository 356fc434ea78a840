#pragma once

#include <optional>

#include "match/Stage.h"

// The layers that reach over several cells.

constexpr Point PositionOfCell(int index) {
    return {index % MatchDefine::MaxX, index / MatchDefine::MaxX};
}

/// Which cell of its 2 x 2 block a part of a cake or jewel tree lies in; nothing for any other layer.
std::optional<Point> QuarterOf(PanelType type);
/// The part of the same block as `anyPart` that lies in that cell of it.
PanelType PartAt(PanelType anyPart, Point quarter);

/// The columns and rows of a stele whose layers have that defence; 0 by 0 when it names no size.
Point SteleSize(int defence);

/// Nothing when the layer's text cannot be read.
std::optional<ConveyerBeltInfo> ReadBelt(const PanelData& layer);
