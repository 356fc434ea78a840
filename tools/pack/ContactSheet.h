#pragma once

#include "pack/Cache.h"
#include "pack/Picture.h"

namespace pack {

/// Every sprite of the sheets above its name, for judging art by eye. The sheets lie in atlas folders of an art folder.
/// `background` is a colour name or "#rrggbb"; `zoom` scales the sprites.
Picture DrawContactSheet(const std::vector<Path>& sheets, const std::string& background, double zoom,
                         const Cache& cache);

}  // namespace pack
