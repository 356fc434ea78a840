#pragma once

#include <optional>
#include <string>

#include "match/Stage.h"

/// The plain file of the stage being edited. The designer sets the goals, moves and star scores there, perhaps while
/// the editor is open, so it watches for changes that are not its own. Trouble throws `std::runtime_error`.
class StageFile {
public:
    StageFile(int stage, int set);

    /// From the working folder.
    const std::string& Path() const { return m_path; }

    /// Nothing when there is no file. After a failure, nothing may be written until a `Read` has succeeded.
    std::optional<Stage> Read();
    /// The stage of the file when that has changed since it was last read or written.
    std::optional<Stage> ReadChanges() const;
    void Write(const Stage& stage);
    /// Writes even over a file that could not be read.
    void Replace(const Stage& stage);

private:
    std::optional<std::string> ReadText() const;
    void RequireReadable() const;

    int m_stage;
    int m_set;
    std::string m_path;
    std::optional<std::string> m_knownText;
    bool m_isUnreadable = false;
};
