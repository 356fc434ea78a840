#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "match/Stage.h"

// What the goals of a stage are made of, as both the mission counter and the stage check read it.

/// The goals that count and show, the first of the stage's list; the mission counter keeps as many.
inline constexpr int kGoalsCounted = 4;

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

/// Whether jam may come to cover a cell that holds a layer of this type.
bool LetsJamIn(PanelType type);

/// The cells that jam can still cover: each holds a layer, and every one of its layers lets jam in.
int CountCellsOpenToJam(const Stage& stage);

/// The layer whose hits or pieces a goal of this type and kind asks for, all there is on the board, where its type
/// counts: its own kinds' layers for an order of layers, wafer and ice cream whatever the kind. Nothing for the rest.
std::optional<PanelType> BoardLayerOf(const MissionInfo& goal);

/// Whether the goal asks for what the board holds as the stage starts rather than for the count in the file: the game
/// decides by its type and kind, and only while its type counts. Besides the layers above, time bombs for an order of
/// special pieces of kind `TimeBomb`, and the cells that jam can cover for a jam goal of any kind.
bool IsCountedFromBoard(const Stage& stage, const MissionInfo& goal);

/// Writes into the stage's own goals what each asks for as the stage starts: a stele goal goes first where the stage
/// has steles and asks for none, and a goal whose type counts and asks for all there is gets what the board holds.
void CountGoalsAtStart(Stage& stage);
