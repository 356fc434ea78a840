#pragma once

#include <optional>
#include <string>

#include "match/Stage.h"

/// What the level editor and its test plays hand each other. It is a service of the application, since neither scene
/// outlives the other's loading.
struct EditorSession {
    /// The window that the editor is laid out for, in pixels.
    static constexpr int kWindowWidth = 1600;
    static constexpr int kWindowHeight = 900;
    /// The highest stage number that can be opened.
    static constexpr int kLastStage = 99'999;

    /// Checks a stage number given on the command line: a whole number from 1 to `kLastStage`, read in decimal even
    /// with leading zeros, since the editor saves over the stage it opened. Gives what is wrong, or an empty text once
    /// the number has been written in plain decimal into `text`.
    static std::string CheckStageNumber(std::string& text);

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
