#include "pack/Pack.h"

#include "pack/Art.h"
#include "pack/Output.h"

namespace pack {

void PackAll(const Path& assets, const Path& resources, const Cache& cache) {
    Output output(resources);
    PackArt(assets, cache, output);
    output.RemoveStale();
}

}  // namespace pack
