#pragma once

#include "pack/Files.h"

namespace pack {

/// How one clip is made. Assets/Audio/README.md describes the text that it is read from.
struct SoundRecipe {
    using Arguments = std::vector<std::string>;

    /// The peak of the notes before mixing, in dB: low enough for all layers to add up without clipping.
    static constexpr double kNotesPeak = -18;

    std::string name;
    std::string place;  ///< "file:line", for messages
    double seconds = 0;
    double peak = 0;  ///< dB below full scale, so not above 0
    bool loops = false;
    std::string score;              ///< ABC; empty when the clip has no notes
    std::vector<Arguments> synths;  ///< for each layer, the sox effects that make it out of nothing
    Arguments after;                ///< sox effects for the mix

    /// Changes whenever the clip's sound may.
    std::string Fingerprint() const;
};

/// The clips of every recipe file in the folder.
std::vector<SoundRecipe> ReadSoundRecipes(const Path& folder);

}  // namespace pack
