#pragma once

#include "frame/data/JsonFwd.h"

/// The player's record of one stage. It is stored under a key of its own, so that saving it is cheap.
struct StageSaveData {
    int m_stageIdx = 0;
    int m_bestScore = 0;
    int m_bestStartCnt = 0;  ///< The most stars earned, 0 to 3.
    int m_failCnt = 0;       ///< Failed plays in a row.
    int m_totalPlayCnt = 0;
    int m_totalClearCnt = 0;
    int m_totalFailCnt = 0;

    /// False when the store could not be written.
    bool Save() const;
    /// Puts the record into the store, to reach the disk with the next flush.
    void Store() const;

    /// Each gives the new count.
    int TotalPlayCntPlus(bool save);
    int TotalClearCntPlus(bool save);
    int TotalFailCntPlus(bool save);

    /// A value that is no better changes and saves nothing.
    void SetBestStarCount(int starCount, bool save);
    void SetBestScore(int bestScore, bool save);

    /// Lengthens the run of failures, or ends it.
    void SetFailCount(bool isFail, bool save);

    bool operator==(const StageSaveData&) const = default;
    void MapFields(json::Mapper& map);

private:
    int Set(int& field, int value, bool save);
};
