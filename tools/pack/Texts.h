#pragma once

#include "pack/Cache.h"
#include "pack/Output.h"

namespace pack {

/// Copies settings.json, and zips each table, stage and outcome table under the password that it gives.
void PackTexts(const Path& assets, const Cache& cache, Output& output);

}  // namespace pack
