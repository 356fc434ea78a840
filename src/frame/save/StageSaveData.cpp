/*
 * Updates the counters and best results of a stage through Set, which can save at once. Saving
 * writes the whole record as JSON under the stage's key and then flushes the preference store.
 */
#include "frame/save/StageSaveData.h"

#include "frame/Numbers.h"
#include "frame/save/GameData.h"

bool StageSaveData::Save() const {
    Store();
    return SecurityPlayerPrefs::Save();
}

void StageSaveData::Store() const {
    // The key comes from m_stageIdx, so that must be set before the first save.
    SecurityPlayerPrefs::SetString(GameData::StageKey(m_stageIdx), json::Write(*this));
}

int StageSaveData::TotalPlayCntPlus(bool save) {
    return Set(m_totalPlayCnt, SaturatingAdd(m_totalPlayCnt, 1), save);
}

int StageSaveData::TotalClearCntPlus(bool save) {
    return Set(m_totalClearCnt, SaturatingAdd(m_totalClearCnt, 1), save);
}

int StageSaveData::TotalFailCntPlus(bool save) {
    return Set(m_totalFailCnt, SaturatingAdd(m_totalFailCnt, 1), save);
}

void StageSaveData::SetBestStarCount(int starCount, bool save) {
    if (starCount > m_bestStartCnt) Set(m_bestStartCnt, starCount, save);
}

void StageSaveData::SetBestScore(int bestScore, bool save) {
    if (bestScore > m_bestScore) Set(m_bestScore, bestScore, save);
}

void StageSaveData::SetFailCount(bool isFail, bool save) {
    // Fail, fail, clear, fail gives 1, 2, 0, 1.
    Set(m_failCnt, isFail ? SaturatingAdd(m_failCnt, 1) : 0, save);
}

int StageSaveData::Set(int& field, int value, bool save) {
    // The field must belong to this record and be assigned first, because Save writes the record
    // as it stands.
    field = value;
    if (save) Save();
    return value;
}

void StageSaveData::MapFields(json::Mapper& map) {
    map("m_stageIdx", m_stageIdx);
    map("m_bestScore", m_bestScore);
    map("m_bestStartCnt", m_bestStartCnt);
    map("m_failCnt", m_failCnt);
    map("m_totalPlayCnt", m_totalPlayCnt);
    map("m_totalClearCnt", m_totalClearCnt);
    map("m_totalFailCnt", m_totalFailCnt);
}
