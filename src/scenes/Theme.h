#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"
#include "frame/Engine.h"

/// The colours and text styles that all screens share.
namespace look {

using engine::TextStyle;

/// The colours that controls come in. Green goes on, blue is secondary, pink closes and titles, gold pays.
enum class Hue { Green, Blue, Pink, Gold, Purple, Grey };

/// The name of a sprite in that hue: "button_green" for "button".
std::string InHue(std::string_view sprite, Hue hue);

/// The dark edge of the controls of that hue, as in Assets/Art/palettes/controls.txt.
constexpr Color EdgeOf(Hue hue) {
    constexpr std::uint32_t kEdges[] = {0x1f6b22, 0x17508f, 0x7d1c4b, 0x9a5a00, 0x4b1a80, 0x5f4d63};
    return Color::Hex(kEdges[static_cast<int>(hue)]);
}

inline constexpr Color kInk = Color::Hex(0x7d3a55);      ///< Writing on cream.
inline constexpr Color kSoftInk = Color::Hex(0xa06a72);  ///< Remarks on cream.
inline constexpr Color kCoinInk = Color::Hex(0xc77400);  ///< Amounts of coins on cream.
inline constexpr Color kAlertInk = Color::Hex(0xe0305a);
inline constexpr Color kCream = Color::Hex(0xfff1d6);
inline constexpr Color kDim = Color::Hex(0x1c1038, 0.62f);  ///< Over whatever lies behind a window.

/// White with an outline: for writing on a control of that hue, or over a picture.
constexpr TextStyle Outlined(Hue hue, float size) {
    return {.size = size, .outlineColor = EdgeOf(hue), .outlineWidth = 0.105f, .shadowDrop = 0.045f};
}

// On cream.
inline constexpr TextStyle kHeading{.size = 36, .color = kInk};
inline constexpr TextStyle kBody{.size = 28, .color = kInk};
inline constexpr TextStyle kCaption{.size = 22, .color = kSoftInk};
inline constexpr TextStyle kNumber{.size = 36, .color = kInk};
inline constexpr TextStyle kScore{.size = 50, .color = kInk};
inline constexpr TextStyle kCoins{.size = 36, .color = kCoinInk};

// Over pictures and the dim.
inline constexpr TextStyle kTitle = Outlined(Hue::Pink, 42);
inline constexpr TextStyle kNotice = Outlined(Hue::Purple, 30);
/// Large golden lettering for praise and announcements.
inline constexpr TextStyle kCheer{.size = 72,
                                  .color = Color::Hex(0xfffbd0),
                                  .outlineColor = EdgeOf(Hue::Pink),
                                  .outlineWidth = 0.11f,

                                  .shadowDrop = 0.07f,
                                  .footTint = Color::Hex(0xffb526)};

}  // namespace look
