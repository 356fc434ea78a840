/*
 * Builds interface parts as small trees of nodes: a child is placed in its parent, then given an
 * image, a text or a button. Pictures go through Picture, texts through Label and buttons through
 * MakeButton, so a change to one of these reaches all the parts made from it. Inscribe sets a
 * label into a control by the control's size, and PillButton is the common base of the text
 * buttons. Window combines a panel, a ribbon and a close button.
 */
#include "scenes/Look.h"

#include "frame/widgets/ButtonControl.h"
#include "frame/widgets/FontManager.h"
#include "frame/widgets/TextLocalization.h"

namespace look {
namespace {

/// The art leaves room for a shadow below, so a control's face lies this far above the middle of its box.
constexpr float kFaceLift = 4;

Node& Place(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).SetLocalPosition(at.x, at.y).SetSize(size);
}

/// A label across a control, `inset` smaller than it in all.
Text& Inscribe(Node& control, const Wording& wording, const TextStyle& style, Vec2 offset, Vec2 inset) {
    // The box is worked out once, from the size the control has at this call. A control that is
    // resized later keeps its old label box.
    return Label(control, "Label", wording, style, offset, control.Size() - inset);
}

/// `lead` is the room kept free on the left, for an icon. With `onFace` the picture and the label lie on a child
/// "Face" of the button instead of on the button itself.
Button& PillButton(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, Vec2 size, float lead,
                   Action onClick, bool onFace = false) {
    // Heights below 88 take the art for small buttons, so 80 gives "button_small" and 96 gives
    // "button".
    const std::string sprite = InHue(size.y < 88 ? "button_small" : "button", hue);
    Button& button = onFace ? MakeButton(Place(parent, std::move(name), at, size), std::move(onClick))
                            : PictureButton(parent, std::move(name), sprite, at, size, std::move(onClick));
    // With a face, the button's own node has a size but no picture. The label must then hang from
    // the face, or it would stay behind when the face moves.
    Node& looks = onFace ? Picture(button.GetNode(), "Face", sprite, Vec2(0), size).GetNode() : button.GetNode();
    // The letters grow with the height up to 44: a height of 96 gives about 40, and the cap holds
    // from about 105. Half of the lead shifts the label and the whole lead narrows it, so its
    // right edge stays put and only its left edge makes room for the icon.
    Inscribe(looks, wording, Outlined(hue, std::min(size.y * 0.42f, 44.f)), {lead / 2, kFaceLift},
             {size.y * 0.55f + lead, size.y * 0.36f});
    return button;
}

Button& WithIcon(Button& button, std::string_view icon) {
    Node& node = button.GetNode();
    Picture(node, "Icon", icon, {0, kFaceLift * 0.75f}, node.Size() * 0.58f);
    return button;
}

}  // namespace

Image& Picture(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    const Sprite* art = engine::GetSprite(sprite);
    // A zero size stands for the sprite's own, which is how badges, close buttons and switches get
    // theirs.
    return Place(parent, std::move(name), at, size == Vec2(0) ? art->size : size)
        .Add<Image>(art, art->IsSliced() ? Image::Fit::Stretch : Image::Fit::Contain);
}

Image& Backdrop(Node& parent, std::string_view sprite) {
    return parent.AddChild("Backdrop").Stretch().Add<Image>(engine::GetSprite(sprite), Image::Fit::Cover);
}

Image& Dim(Node& parent, Color color) {
    Node& node = parent.AddChild("Dim").Stretch();
    // The hit area is what catches the pointer; the tinted image alone is there for the look.
    node.Add<engine::HitArea>();
    Image& image = node.Add<Image>(engine::GetSprite("white"));
    image.SetColor(color);
    return image;
}

Node& Panel(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Picture(parent, std::move(name), "panel_hud", at, size).GetNode();
}

Node& Well(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Picture(parent, std::move(name), "panel_well", at, size).GetNode();
}

Node& Card(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Picture(parent, std::move(name), "panel_card", at, size).GetNode();
}

Text& Label(Node& parent, std::string name, const Wording& wording, const TextStyle& style, Vec2 at, Vec2 size) {
    Node& node = Place(parent, std::move(name), at, size);
    // The type of the wording decides: the number 1019 gives an empty text and a TextLocalization
    // that holds 1019, while a string is put in as it is and gets no TextLocalization, so code can
    // replace it.
    const int* number = std::get_if<int>(&wording);
    Text& text = node.Add<Text>(number ? "" : std::get<std::string>(wording), style);
    if (number) node.Add<TextLocalization>(*number);
    node.Add<FontManager>();
    return text;
}

Text& Ribbon(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, float width) {
    Node& ribbon = Picture(parent, std::move(name), InHue("ribbon", hue), at, {width, 104}).GetNode();
    // At a width of 440 the label gets a box of 316 by 56, set 13 above the middle of the ribbon.
    return Inscribe(ribbon, wording, Outlined(hue, kTitle.size), {0, 13}, {124, 48});
}

Text& Plate(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, float width) {
    Node& plate = Picture(parent, std::move(name), InHue("plate", hue), at, {width, 52}).GetNode();
    return Inscribe(plate, wording, Outlined(hue, 24), {0, 2}, {32, 22});
}

Text& Badge(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at) {
    Node& badge = Picture(parent, std::move(name), InHue("badge", hue), at).GetNode();
    return Inscribe(badge, wording, Outlined(hue, 23), {0, 1}, {8, 16});
}

Button& MakeButton(Node& node, Action onClick) {
    Button& button = node.Add<Button>(std::move(onClick));
    node.Add<ButtonControl>();
    return button;
}

Button& PictureButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size, Action onClick) {
    return MakeButton(Picture(parent, std::move(name), sprite, at, size).GetNode(), std::move(onClick));
}

Button& TextButton(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, Vec2 size,
                   Action onClick) {
    return PillButton(parent, std::move(name), wording, hue, at, size, 0, std::move(onClick));
}

Button& FacedTextButton(Node& parent, std::string name, const Wording& wording, Hue hue, Vec2 at, Vec2 size,
                        Action onClick) {
    return PillButton(parent, std::move(name), wording, hue, at, size, 0, std::move(onClick), true);
}

Button& IconTextButton(Node& parent, std::string name, std::string_view icon, const Wording& wording, Hue hue, Vec2 at,
                       Vec2 size, Action onClick) {
    // On a button of 300 by 100 the icon has a side of 54 and its centre at -96, so it spans -123
    // to -69. The label, given the same 54 as its lead, spans -68.5 to 122.5 and so begins just
    // where the icon ends. Change the two together.
    const float side = size.y * 0.54f;
    Button& button = PillButton(parent, std::move(name), wording, hue, at, size, side, std::move(onClick));
    Picture(button.GetNode(), "Icon", icon, {side - size.x / 2, kFaceLift}, Vec2(side));
    return button;
}

Button& IconButton(Node& parent, std::string name, std::string_view icon, Hue hue, Vec2 at, float side,
                   Action onClick) {
    const std::string sprite = InHue("button_square", hue);
    return WithIcon(PictureButton(parent, std::move(name), sprite, at, Vec2(side), std::move(onClick)), icon);
}

Button& RoundButton(Node& parent, std::string name, std::string_view icon, Hue hue, Vec2 at, float side,
                    Action onClick) {
    const std::string sprite = InHue("button_round", hue);
    return WithIcon(PictureButton(parent, std::move(name), sprite, at, Vec2(side), std::move(onClick)), icon);
}

Button& CloseButton(Node& parent, Vec2 at, Action onClick) {
    return PictureButton(parent, "Close", "button_close", at, Vec2(0), std::move(onClick));
}

Text& CaptionOf(const Button& button) {
    // The button must have a text below it; IconButton, RoundButton and CloseButton add none.
    return *button.GetNode().GetInChildren<Text>();
}

Image& ProgressBar(Node& parent, std::string name, Hue hue, Vec2 at, float width) {
    Node& track = Picture(parent, std::move(name), "bar_track", at, {width, 28}).GetNode();
    // The fill is 8 smaller than the track both ways, which leaves a rim of 4 all round.
    Image& fill = Picture(track, "Fill", InHue("bar_fill", hue), Vec2(0), {width - 8, 20});
    fill.SetFillAmount(0);
    return fill;
}

Image& Switch(Node& parent, std::string name, Vec2 at, Action onClick) {
    // The knobs are smaller than the track, so that the on side hides all of the off side.
    constexpr Vec2 kKnobSize(48);
    Node& off = PictureButton(parent, std::move(name), "switch_off", at, Vec2(0), std::move(onClick)).GetNode();
    Picture(off, "Knob", "switch_knob", {-22, 0}, kKnobSize);
    // The on side is a child of the off side and covers it, so showing or hiding this one node
    // turns the look over. Nothing here does that on a click: it is left to the caller.
    Image& on = Picture(off, "On", "switch_on");
    Picture(on.GetNode(), "Knob", "switch_knob", {22, 0}, kKnobSize);
    return on;
}

WindowFrame Window(Node& parent, Vec2 size, const Wording& title, Action onClose) {
    Node& panel = Picture(parent, "Panel", "panel_window", Vec2(0), size).GetNode();
    // Makes the bare parts of the panel take the pointer too, as Dim does for what lies behind it.
    panel.Add<engine::HitArea>();
    const Vec2 corner = size / 2.f;
    // The ribbon leaves 65 free on either side until it reaches its cap of 440, at a window width
    // of 570. A window of 540 by 520 gets a ribbon 410 wide at a height of 238, and its close
    // button at (242, 230).
    Text& label = Ribbon(panel, "Title", title, Hue::Pink, {0, corner.y - 22}, std::min(size.x - 130, 440.f));
    Button* close = onClose ? &CloseButton(panel, corner - Vec2(28, 30), std::move(onClose)) : nullptr;
    return {panel, label, close};
}

}  // namespace look
