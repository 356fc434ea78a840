#pragma once

#include "frame/Engine.h"

class AnimalManager;
class StageAnimalUI;
class UIObjectPool;

/// Gives the pool the templates of the seven animals. At scale 1 one is about 70 wide and 90 high above its feet.
void AddAnimalTemplates(UIObjectPool& pool);

/// A parade, hung at `at` from the middle of its parent's top edge. The feet of its front row are 80 below that.
AnimalManager& AddParade(Node& parent, Vec2 at, float width);

/// One animal that suits the stage being played, standing at `feet`.
StageAnimalUI& AddStageAnimal(Node& parent, Vec2 feet, float scale, bool jumps);
