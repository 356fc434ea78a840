#pragma once

#include "pack/Cache.h"
#include "pack/Output.h"

namespace pack {

/// Makes Audio/<name>.ogg from each recipe in Audio/, and Audio/clips.txt, which gives every clip's length.
void PackSound(const Path& assets, const Cache& cache, Output& output);

}  // namespace pack
