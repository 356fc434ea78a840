#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/Theme.h"

/// The parts that every window and screen is put together from. Each function adds one child to `parent`, centred at
/// `at` in canvas units with y upwards; anchor its node afterwards to pin it to an edge. The play-test harness finds a
/// button by the name of its node.
///
///     const look::WindowFrame frame = look::Window(root, {540, 520}, 1018, [&pause] { pause.Close(); });
///     pause.m_info = &look::Label(frame.panel, "Info", "", look::kBody, {0, 60}, {440, 120});
///     look::TextButton(frame.panel, "Resume", 1019, Hue::Green, {0, -150}, {320, 96}, [&pause] { pause.Resume(); });
namespace look {

/// What a label says: a number of the text table, which follows the language, or a text that code will replace.
using Wording = std::variant<int, std::string>;

// Pictures

/// Without a size it has the sprite's own. A nine-slice sprite fills the size; any other keeps its shape within it.
Image& Picture(Node& parent, std::string name, std::string_view sprite, Vec2 at = Vec2(0), Vec2 size = Vec2(0));
/// Covers all of the parent, cropped as need be.
Image& Backdrop(Node& parent, std::string_view sprite);
/// Darkens all of the parent, and keeps the pointer from what lies behind.
Image& Dim(Node& parent, Color color = kDim);

/// Plain cream, as in the stage's display.
Node& Panel(Node& parent, std::string name, Vec2 at, Vec2 size);
/// Sunk into a window.
Node& Well(Node& parent, std::string name, Vec2 at, Vec2 size);
/// Raised on a window.
Node& Card(Node& parent, std::string name, Vec2 at, Vec2 size);

// Texts. All are centred, have the font of the language, and wrap and shrink to fit their box.

Text& Label(Node& parent, std::string name, const Wording& wording, const TextStyle& style, Vec2 at, Vec2 size);

// These three give their label, whose parent is the node of that name.

/// A title.
Text& Ribbon(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, float width);
/// A small label on a coloured pill, 52 high.
Text& Plate(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, float width);
/// A count on a dot, for the corner of a button.
Text& Badge(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at);

// Controls

/// Makes a button, with the usual feel, of a node that has a size.
Button& MakeButton(Node& node, Action onClick = {});
/// Any sprite as a button.
Button& PictureButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size, Action onClick = {});
/// A pill, 96 high for a window's main buttons and 64 to 80 for small ones.
Button& TextButton(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, Vec2 size,
                   Action onClick = {});
/// The same with its picture and caption on a child "Face", which clips can move while the button's rectangle, which
/// takes the taps, stays where it is: see `AddButtonMotion`.
Button& FacedTextButton(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, Vec2 size,
                        Action onClick = {});
/// A text button with a sprite, such as "coin" or "icon_video", left of the caption.
Button& IconTextButton(Node& parent, std::string name, std::string_view icon, const Wording& wording, Hue hue, Vec2 at,
                       Vec2 size, Action onClick = {});
/// A rounded square, usually of side 88 or 96, with a child "Icon".
Button& IconButton(Node& parent, std::string name, std::string_view icon, Hue hue, Vec2 at, float side,
                   Action onClick = {});
/// The same as a disc.
Button& RoundButton(Node& parent, std::string name, std::string_view icon, Hue hue, Vec2 at, float side,
                    Action onClick = {});
/// Named "Close".
Button& CloseButton(Node& parent, Vec2 at, Action onClick = {});
/// The label of a text button.
Text& CaptionOf(const Button& button);

/// Gives the fill, which starts empty: see `Image::SetFillAmount`. The track is 28 high.
Image& ProgressBar(Node& parent, std::string name, Hue hue, Vec2 at, float width);
/// A button that looks switched on while the node of the image it gives is active.
Image& Switch(Node& parent, std::string name, Vec2 at, Action onClick = {});

// Windows

struct WindowFrame {
    /// Holds the content, which should keep 45 from the sides, 85 from the top and 50 from the bottom.
    Node& panel;
    Text& title;
    /// Null without `onClose`.
    Button* close;
};

/// A panel named "Panel", at most 600 wide, with a ribbon across its top and a close button on its corner.
WindowFrame Window(Node& parent, Vec2 size, const Wording& title, Action onClose = {});

}  // namespace look
