/*
 * Holds the stage number and the stage under test in one service, and fills each in before loading
 * the scene that follows, since `TestPlay` reads both from it.
 */
#include "editor/EditorSession.h"

#include <stdexcept>

#include "engine/Application.h"
#include "frame/Numbers.h"
#include "frame/SceneNames.h"
#include "platform/Preferences.h"

std::string EditorSession::CheckStageNumber(std::string& text) {
    return CheckDecimal(text, 1, kLastStage);
}

EditorSession& EditorSession::Get() {
    return engine::App().Service<EditorSession>();
}

void EditorSession::Open(int stageNumber) {
    engine::Application& app = engine::App();
    // Either a preferences file or a data folder counts as a player's data. `BeginTestPlay` relies
    // on this check, because it deletes all preferences.
    if (!app.Preferences().File().empty() || !app.GetHost().dataFolder.empty()) {
        throw std::logic_error("The level editor must not run on a player's data");
    }
    Get().stageNumber = stageNumber;
    app.LoadScene(kEditorScene);
}

void EditorSession::BeginTestPlay(Stage stage) {
    testPlay = std::move(stage);
    // The failures of earlier test plays would make the stage easier.
    engine::App().Preferences().DeleteAll();
    engine::App().LoadScene(kMainScene);
}
