#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace platform {

/// What is not UTF-16, such as half of a surrogate pair, becomes the replacement character.
std::string Utf16ToUtf8(std::string_view bytes, std::endian order);

}  // namespace platform
