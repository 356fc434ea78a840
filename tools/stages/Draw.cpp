/*
 * Turns sketches into stage files. Each is validated and started in the game to have its goals
 * counted, then audited, and saved only if no fault was found. A failure is reported and the next
 * sketch goes on.
 */
#include "stages/Draw.h"

#include <ostream>

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "match/MatchManager.h"
#include "match/StageValidation.h"
#include "playtest/Driver.h"
#include "stages/Audit.h"

namespace stages {

Stage WithGoalsCounted(Stage stage) {
    // Ends with this function, before AuditStage starts a driver of its own; only one may run at a
    // time.
    playtest::Driver game;
    game.FinishStartUp();
    ValidateStage(stage, "invalid", DataManager::LoadMysteryData().value(), DataManager::LoadSTreeData().value());
    game.StartStage(stage);
    // Takes the goals back from the running match, which replace those of the sketch.
    stage.missionInfo = MatchManager::Instance()->m_CSD.missionInfo;
    return stage;
}

bool DrawStages(const StageSet& sketches, bool overwrites, std::ostream& report) {
    bool areAllWritten = true;
    for (const auto& [number, sketch] : sketches) {
        try {
            if (!overwrites && std::filesystem::exists(StageFile(number)))
                throw std::runtime_error("has a file already; --force replaces it");
            const Stage stage = WithGoalsCounted(sketch);
            if (const Faults faults = AuditStage(stage); !faults.empty())
                throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
            DataManager::SaveStage(number, stage);
        } catch (const std::runtime_error& fault) {
            report << "stage " << number << ": " << fault.what() << '\n';
            areAllWritten = false;
        }
    }
    return areAllWritten;
}

}  // namespace stages
