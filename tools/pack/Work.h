#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pack {

/// Calls `work` with 0 to count - 1, spread over the processor's cores. The first exception stops the rest and is
/// thrown again here.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// Runs a program from the search path, without a shell, and returns what it printed (standard output, then standard
/// error). Throws, quoting that text, if the program cannot be started or fails.
std::string RunProcess(const std::vector<std::string>& arguments);

}  // namespace pack
