/*
 * Runs the text, art and sound packers into one Output, then clears stale files once every current
 * name is known.
 */
#include "pack/Pack.h"

#include "pack/Art.h"
#include "pack/Output.h"
#include "pack/Sound.h"
#include "pack/Texts.h"

namespace pack {

void PackAll(const Path& assets, const Path& resources, const Cache& cache) {
    Output output(resources);
    PackTexts(assets, cache, output);
    PackArt(assets, cache, output);
    PackSound(assets, cache, output);
    output.RemoveStale();
}

}  // namespace pack
