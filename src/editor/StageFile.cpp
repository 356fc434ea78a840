/*
 * Remembers the file's text as last read or written, and compares it with the file to notice
 * changes from elsewhere. After a failed `Read`, `ReadChanges` and `Write` throw until a `Read` or
 * `Replace` succeeds.
 */
#include "editor/StageFile.h"

#include <filesystem>
#include <stdexcept>

#include "frame/data/DataManager.h"

StageFile::StageFile(int stage, int set) : m_stage(stage), m_set(set), m_path(DataManager::StageFilePath(stage, set)) {}

std::optional<std::string> StageFile::ReadText() const {
    std::optional<std::string> text = DataManager::ReadStageFile(m_path);
    // Without this, a file that exists but cannot be opened would pass for a new stage.
    if (!text && std::filesystem::exists(m_path)) throw std::runtime_error(m_path + " cannot be opened");
    return text;
}

std::optional<Stage> StageFile::Read() {
    // Set first and cleared last, so that an exception from reading or parsing leaves it set.
    m_isUnreadable = true;
    m_knownText = ReadText();
    std::optional<Stage> stage = DataManager::DeserializeFile<Stage>(m_knownText, m_path);
    m_isUnreadable = false;
    return stage;
}

std::optional<Stage> StageFile::ReadChanges() const {
    RequireReadable();
    const std::optional<std::string> text = ReadText();
    return text == m_knownText ? std::nullopt : DataManager::DeserializeFile<Stage>(text, m_path);
}

void StageFile::Write(const Stage& stage) {
    RequireReadable();
    Replace(stage);
}

void StageFile::Replace(const Stage& stage) {
    DataManager::SaveStage(m_stage, stage, m_set);
    // Takes in the editor's own writing, which `ReadChanges` would otherwise report as a change.
    m_knownText = ReadText();
    m_isUnreadable = false;
}

void StageFile::RequireReadable() const {
    if (m_isUnreadable) throw std::runtime_error(m_path + " could not be read. Mend it, then open the editor again.");
}
