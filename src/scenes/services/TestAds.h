#pragma once

#include "frame/Engine.h"

// The templates of the local ad service's four test ads. A full-screen one is left by its button "CloseAd".

void BuildTestBanner(Node& root);
void BuildTestRectangle(Node& root);
void BuildTestInterstitial(Node& root);
void BuildTestVideo(Node& root);
