#pragma once

#include <utility>

#include "pack/Files.h"

namespace pack {

/// SHA-256 in hexadecimal.
std::string Digest(std::string_view bytes);

/// A folder of finished work, each file named after everything that went into it. Threads, builds and checkouts can
/// share one, and it can be deleted between runs.
class Cache {
public:
    explicit Cache(Path folder) : m_folder(std::move(folder)) {}

    /// The file made from `recipe`, which must hold all that the result depends on. `make` is called to write it only
    /// if the cache does not have it yet. `extension` includes the dot.
    Path Get(std::string_view recipe, std::string_view extension, const std::function<void(const Path&)>& make) const;

private:
    Path m_folder;
};

}  // namespace pack
