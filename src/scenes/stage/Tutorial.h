#pragma once

#include "frame/Engine.h"

class TutorialManager;
class UI_ThreeMatch;

/// Adds the tutorial's overlay, hidden, in front of the display that its pages point at.
void AddTutorial(Node& canvas, UI_ThreeMatch& display);

/// Gives the tutorial its pages and the boosters their stages.
void AddTutorialPages(TutorialManager& tutorial, UI_ThreeMatch& display);
