#pragma once

#include "frame/Engine.h"

class TweenScale;
class WorldMapUI;

/// The parts of the world map, from back to front. Each fills the map's root, which covers the screen.
namespace worldmap {

// Canvas units.
/// From the top of the screen to the hedge between the parade's road and the meadow with the stages.
inline constexpr float kHedgeDepth = 392;
/// From the bottom of the screen to where the meadow goes behind the bushes in front.
inline constexpr float kMeadowFoot = 96;

/// The sky, the passing hills and the parade's road.
void AddHorizon(Node& root);
void AddStageList(Node& root);
/// The hedge and the bushes, which hide the ends of the stage list, with what grows in them.
void AddHedges(Node& root);
WorldMapUI& AddAssetBar(Node& root);
void AddMenu(Node& root, WorldMapUI& bar);

/// Makes the node swell to that scale and back, for as long as the pulse is enabled.
TweenScale& AddPulse(Node& node, float scale, float seconds);

}  // namespace worldmap
