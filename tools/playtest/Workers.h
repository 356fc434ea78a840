#pragma once

#include <functional>
#include <string>

namespace playtest {

struct WorkResult {
    bool isDone = false;
    /// What the task answered, or else how its process ended.
    std::string text;
};

/// Runs `task` for the numbers below `count` in `jobs` forked processes, and hands `onResult` the results in the order
/// of their numbers. A process that crashes, or spends minutes on one task, is replaced.
void RunInWorkers(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& task,
                  const std::function<void(const WorkResult&)>& onResult);

}  // namespace playtest
