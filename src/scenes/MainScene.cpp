/*
 * Puts the main scene together in a fixed order. The game manager comes first and gets its cameras
 * and settings, then come the shared managers, pools, services and the match in the world, and
 * last the canvas from back to front. The screens are also listed in the game manager as they are
 * made.
 */
#include "editor/EditorSession.h"
#include "editor/TestPlay.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "frame/AtlasManager.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/sound/SoundManager.h"
#include "frame/time/TimeManager.h"
#include "platform/Settings.h"
#include "scenes/Overlays.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScreen.h"
#include "scenes/map/Animals.h"
#include "scenes/map/WorldMap.h"
#include "scenes/services/Services.h"
#include "scenes/stage/Hud.h"
#include "scenes/stage/Match.h"
#include "scenes/stage/Tutorial.h"
#include "scenes/windows/Windows.h"
#include "screens/stage/UI_ThreeMatch.h"

void BuildMainScene(engine::Scene& scene) {
    // First, so that the saved game is there when the others start.
    auto& game = scene.World().AddChild("GameManager").Add<GameManager>();
    game.m_matchCamera = &scene.WorldCamera();
    game.m_uguiCamera = &scene.UiCamera();
    game.m_zipCode = engine::App().Settings().Text("zipCode");
    // A test play held by the editor session decides three things: this flag, the agreement flag
    // as its opposite, and whether a TestPlay node is added.
    game.isPlayFromEditor = EditorSession::Get().testPlay.has_value();
    game.m_Agreement = !game.isPlayFromEditor;
    if (game.isPlayFromEditor) scene.World().AddChild("TestPlay").Add<TestPlay>();

    scene.World().AddChild("SoundManager").Add<SoundManager>();
    scene.World().AddChild("AtlasManager").Add<AtlasManager>();
    scene.World().AddChild("TimeManager").Add<TimeManager>();
    scene.World().AddChild("ObjectPool").Add<ObjectPool>();
    AddAnimalTemplates(scene.World().AddChild("UIObjectPool").Add<UIObjectPool>());
    AddServices(scene.World());
    AddMatch(scene.World());

    // The canvas, from back to front: the screens, the tutorial, the windows, the overlays.
    Node& canvas = scene.Canvas();
    // The list gets the title at index 0, the map at 1 and the stage display at 2, so moving these
    // calls changes both the indices and the drawing order.
    game.m_uiRootInfo.push_back(&AddTitleScreen(canvas));
    game.m_uiRootInfo.push_back(&AddWorldMap(canvas));
    // The display is kept by reference because the tutorial needs it, so the HUD has to be built
    // before the tutorial.
    UI_ThreeMatch& display = AddHud(canvas);
    game.m_uiRootInfo.push_back(&display);
    AddTutorial(canvas, display);
    AddWindows(canvas);
    AddServiceDisplay(canvas);
    AddOverlays(canvas);
}
