#pragma once

#include <optional>

#include "match/Stage.h"

/// What the level editor and its test plays hand each other. It is a service of the application, since neither scene
/// outlives the other's loading.
struct EditorSession {
    /// The window that the editor is laid out for, in pixels.
    static constexpr int kWindowWidth = 1600;
    static constexpr int kWindowHeight = 900;
    /// The highest stage number that can be opened.
    static constexpr int kLastStage = 99'999;

    static EditorSession& Get();
    /// Loads the editor's scene. A test play earns and spends like any other, so the application must not have been
    /// given a player's data; throws `std::logic_error` when it has.
    static void Open(int stageNumber);

    /// Loads the main scene, which plays that stage on a fresh profile.
    void BeginTestPlay(Stage stage);

    int stageNumber = 1;
    /// Set from the start of a test play until the editor is back.
    std::optional<Stage> testPlay;
};
