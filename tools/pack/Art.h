#pragma once

#include "pack/Cache.h"
#include "pack/Output.h"

namespace pack {

/// Makes the pages of an atlas from each folder of Art/, less the sprites that the folder's `.atlas` lists send to
/// atlases of their own, and Art/sprites.txt, which says where every sprite is.
void PackArt(const Path& assets, const Cache& cache, Output& output);

}  // namespace pack
