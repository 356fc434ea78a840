#pragma once

#include <cstddef>

// All that a record's header needs in order to declare `void MapFields(json::Mapper& map);`.
namespace json {
class Mapper;

/// The most entries that a list in the text of such a record may have, far beyond any list of the game: it keeps a
/// hostile text from taking the memory. A record whose text is capped as a whole may lift it.
template <class T>
inline constexpr std::size_t kLongestListIn = 10'000;
}  // namespace json
