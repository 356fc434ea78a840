#include "pack/Pack.h"

#include "pack/Art.h"
#include "pack/Output.h"
#include "pack/Sound.h"

namespace pack {

void PackAll(const Path& assets, const Path& resources, const Cache& cache) {
    Output output(resources);
    PackArt(assets, cache, output);
    PackSound(assets, cache, output);
    output.RemoveStale();
}

}  // namespace pack
