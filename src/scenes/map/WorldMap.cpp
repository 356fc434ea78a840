/*
 * Puts the world map together under a hidden root and links its parts. The order of the calls is
 * the order from back to front, and AddMenu also needs the bar that AddAssetBar returns.
 */
#include "scenes/map/WorldMap.h"

#include "frame/widgets/PropertyTweens.h"
#include "scenes/map/Animals.h"
#include "scenes/map/MapParts.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/map/WorldMapUI.h"

TweenScale& worldmap::AddPulse(Node& node, float scale, float seconds) {
    auto& pulse = node.Add<TweenScale>();
    pulse.m_to = Vec2(scale);
    pulse.m_duration = seconds;
    return pulse;
}

UI_Base& AddWorldMap(Node& canvas) {
    Node& root = canvas.AddChild("WorldMap").Stretch().SetActive(false);
    auto& screen = root.Add<UI_WorldMap>();
    screen.m_GameState = GAMESTATE::WorldMap;

    worldmap::AddHorizon(root);
    worldmap::AddStageList(root);
    // Hung at -270, the parade has its front feet at -350, which is 42 above the hedge line. It
    // comes before the hedges so that they stand in front of it.
    AnimalManager& parade = AddParade(root, {0, 122 - worldmap::kHedgeDepth}, 640);
    worldmap::AddHedges(root);
    WorldMapUI& bar = worldmap::AddAssetBar(root);
    bar.m_animalManager = &parade;
    worldmap::AddMenu(root, bar);
    return screen;
}
