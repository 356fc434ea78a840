#pragma once

#include "abilities/effects/EffectManager.h"
#include "engine/Scene.h"
#include "frame/ObjectPool.h"
#include "match/MatchManager.h"
#include "support/GameTest.h"

/// The game's own effects, played on an empty field where nothing else goes on.
class EffectTest : public GameTest {
protected:
    EffectTest() {
        game.Frames(1);
        MatchManager::Instance()->m_gameField = &field;
    }

    static Node& At(Vec3 position) { return engine::CurrentScene().World().AddChild("Mark").SetPosition(position); }

    /// The steps until the node has gone back to its pool.
    int StepsToReturn(Node& node) {
        int steps = 0;
        for (const Handle<Node> inUse(&node); inUse && steps < 1000; ++steps) game.Frames(1);
        return steps;
    }

    EffectManager& effects = *EffectManager::Instance();
    ObjectPool& pool = *ObjectPool::Instance();
    Node& field = At(Vec3(0));
};
