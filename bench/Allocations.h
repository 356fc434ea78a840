#pragma once

#include <cstdint>

/// How often the program has called `operator new`.
std::int64_t CountAllocations();
