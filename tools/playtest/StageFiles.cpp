/*
 * Reads plain JSON stage files and judges whether they can be played. Both checks load the same
 * two weight tables through DataManager, and a default table stands in for one that does not load.
 * CheckStageFiles runs each file through ReadStageFile and ReviewStage and writes what it finds,
 * while ValidateAsChecked passes on a stage already in memory.
 */
#include "playtest/StageFiles.h"

#include <ostream>

#include "frame/data/DataManager.h"
#include "match/StageValidation.h"

namespace playtest {

Stage ReadStageFile(const std::filesystem::path& file) {
    std::optional<Stage> stage =
        DataManager::DeserializeFile<Stage>(DataManager::ReadStageFile(file.string()), file.string());
    if (!stage) throw std::runtime_error(file.string() + ": cannot be read");
    return *std::move(stage);
}

void ValidateAsChecked(const Stage& stage, const std::string& file) {
    ValidateStage(stage, file, DataManager::LoadMysteryData().value_or(MysteryData()),
                  DataManager::LoadSTreeData().value_or(S_TreeData()));
}

bool CheckStageFiles(const std::vector<std::filesystem::path>& files, std::ostream& output) {
    // The tables are loaded once here and serve the whole list.
    const MysteryData mystery = DataManager::LoadMysteryData().value_or(MysteryData());
    const S_TreeData trees = DataManager::LoadSTreeData().value_or(S_TreeData());
    bool areAllSound = true;
    for (const std::filesystem::path& file : files) {
        StageReview review;
        // A file that cannot be read becomes a single fault of its own, so the files after it are
        // still checked.
        try {
            review = ReviewStage(ReadStageFile(file), file.string(), mystery, trees);
        } catch (const std::runtime_error& fault) {
            review.faults = {fault.what()};
        }
        for (const std::string& fault : review.faults) output << fault << '\n';
        areAllSound = areAllSound && review.faults.empty();
        if (!review.faults.empty()) continue;
        output << file.string() << (review.remarks.empty() ? ": ok\n" : ": ok, and plays as it is, but mind:\n");
        for (const StageRemark& remark : review.remarks) output << "    " << remark.text << '\n';
    }
    output.flush();
    return areAllSound;
}

}  // namespace playtest
