#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "match/Stage.h"

// What the goals of a stage are made of, as both the mission counter and the stage check read it.

/// The goals that count and show, the first of the stage's list.
inline constexpr std::size_t kGoalsCounted = 4;

/// The type of goal that counts this kind; nothing for `None`.
std::optional<MissionType> MissionTypeOf(MissionKind kind);

/// Whether goals of this type count in the stage: steles always, the others only while the stage sets their flag.
bool IsGoalCounted(const Stage& stage, MissionType type);

/// The key of that flag in the stage file ("isOrderNMission"); empty for steles.
std::string_view GoalFlagKey(MissionType type);

/// The steles of the stage: each has its anchor, the cell whose index its value names.
int CountSteles(const Stage& stage);

/// The layer of which a goal of this kind asks for all there is on the board, whatever its count says.
std::optional<PanelType> LayerCountedBy(MissionKind kind);

/// Whether a goal of this kind, where its type counts, asks for all there is on the board rather than the file's count.
bool IsCountedOnBoard(MissionKind kind);

/// Whether jam may come to cover a cell that holds a layer of this type.
bool LetsJamIn(PanelType type);

/// The cells that jam can still cover: each holds a layer, and every one of its layers lets jam in.
int CountCellsOpenToJam(const Stage& stage);

/// Writes into the stage's own goals what each asks for as the stage starts: a stele goal goes first where the stage
/// has steles and asks for none, and a goal whose type counts and asks for all there is gets what the board holds.
void CountGoalsAtStart(Stage& stage);
