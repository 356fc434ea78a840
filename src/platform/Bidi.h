#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Converts one line of UTF-8 for a renderer that only sets glyphs from left to right: Arabic letters take their joined
/// forms, digits that follow Arabic letters become Arabic-Indic, and the characters come in display order. The line
/// runs in the direction of its first letter, so a text without right-to-left letters comes back as it is.
std::string ToDisplayOrder(std::string_view text);

}  // namespace platform
