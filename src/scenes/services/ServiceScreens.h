#pragma once

#include "frame/Engine.h"

// The templates of the local services' own screens. Each is built anew when it opens, from what its service holds then.

void BuildAchievements(Node& root);
void BuildLeaderboards(Node& root);
void BuildAdDebugger(Node& root);
