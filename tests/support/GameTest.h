#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"
#include "support/ScopedEnvironment.h"

/// An end-to-end test: the whole game on an English device, launched with a fresh profile and played through `game`.
/// It begins in the main scene, before the first step; most tests go on with `FinishStartUp` or `StartStage`.
class GameTest : public testing::Test {
    ScopedEnvironment m_language{"LANGUAGE", "en"};
    ScopedEnvironment m_locale{"LC_ALL", "en_US.UTF-8"};

protected:
    explicit GameTest(playtest::Options options = {.firstScene = kMainScene}) : game(std::move(options)) {}

    playtest::Driver game;
};
