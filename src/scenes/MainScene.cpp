#include "engine/Scene.h"
#include "frame/AtlasManager.h"
#include "frame/ObjectPool.h"
#include "frame/time/TimeManager.h"
#include "scenes/Scenes.h"

void BuildMainScene(engine::Scene& scene) {
    scene.World().AddChild("AtlasManager").Add<AtlasManager>();
    scene.World().AddChild("TimeManager").Add<TimeManager>();
    scene.World().AddChild("ObjectPool").Add<ObjectPool>();
    scene.World().AddChild("UIObjectPool").Add<UIObjectPool>();
}
