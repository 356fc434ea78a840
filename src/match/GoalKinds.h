#pragma once

#include <optional>

#include "match/Stage.h"

// What the goals of a stage are made of, as both the mission counter and the stage check read it.

/// The type of goal that counts this kind; nothing for `None`.
std::optional<MissionType> MissionTypeOf(MissionKind kind);

/// Whether goals of this type count in the stage: steles always, the others only while the stage sets their flag.
bool IsGoalCounted(const Stage& stage, MissionType type);

/// The steles of the stage: each has its anchor, the cell whose index its value names.
int CountSteles(const Stage& stage);

/// The layer of which a goal of this kind asks for all there is on the board, whatever its count says.
std::optional<PanelType> LayerCountedBy(MissionKind kind);
