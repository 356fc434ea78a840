#pragma once

#include "pack/Cache.h"

namespace pack {

/// Brings the resources folder up to date with the assets folder.
void PackAll(const Path& assets, const Path& resources, const Cache& cache);

}  // namespace pack
