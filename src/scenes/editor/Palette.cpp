/*
 * Builds the editor's palette from `PaletteSections`: headed sections of tiles, five to a row,
 * each tile with a drop-down of its entries. `AddPalette` works down the panel and places the
 * tiles, `AddGroup` makes a tile and its hidden drop-down, and `AddEntry` makes one row of that
 * and lets the entry add its own `Comp`.
 */
#include <algorithm>

#include "editor/CompManager.h"
#include "scenes/editor/EditorParts.h"
#include "scenes/editor/PaletteContent.h"

namespace editor_parts {
namespace {

constexpr float kWidth = 450;
constexpr int kColumns = 5;
constexpr Vec2 kPitch{83, 93};
constexpr float kHeadingHeight = 38;
constexpr float kTile = 64;
constexpr float kRow = CompManager::kRowSize;
constexpr float kRowWidth = 310;
constexpr Color kTileColor = Color::Hex(0x39326e);
constexpr Color kSelectedColor = Color::Hex(0xff4f9a);

Image& Block(Node& parent, std::string name, Color color, Vec2 at, Vec2 size) {
    Image& image =
        parent.AddChild(std::move(name)).SetLocalPosition({at, 0}).SetSize(size).Add<Image>(engine::GetSprite("white"));
    image.SetColor(color);
    return image;
}

/// A row of the drop-down. Its picture lies on the drop-down's own strip, and its caption beside that.
void AddEntry(Node& extension, const PaletteEntry& entry, int row) {
    constexpr Vec2 kCaption{kRowWidth - kRow, kRow};
    constexpr Vec2 kTextSize{kCaption.x - 20, 26};
    constexpr float kTextLeft = 12 - kCaption.x / 2;

    Node& node = extension.AddChild(entry.label).SetSize(kRowWidth, kRow);
    // The strip is one row wide with its pivot at the top. Moving the row right by half the
    // difference lines up its left end with the strip, and row 0 has its middle half a row down.
    node.SetLocalPosition((kRowWidth - kRow) / 2, -kRow * (static_cast<float>(row) + 0.5f)).Add<Button>();
    Comp& comp = entry.add(node);
    comp.m_Image = &look::Picture(node, "Picture", entry.sprite, {(kRow - kRowWidth) / 2, 0}, Vec2(kRow - 8));
    comp.m_Image->SetColor(entry.tint);

    Node& caption =
        Block(node, "Caption", Color::Hex(row % 2 ? 0x372e66 : 0x2b2354), {kRow / 2, 0}, kCaption).GetNode();
    // Known only after `entry.add` has made the component. A layer gets a second, still empty
    // text, so its label moves up by 10.
    const bool isLayer = comp.m_CompType == CompType::Panel;
    LeftLabel(caption, "Label", entry.label, kBody.Sized(19).Colored(engine::kWhite), {kTextLeft, isLayer ? 10 : 0},
              kTextSize);
    if (isLayer)
        LeftLabel(caption, "Text", "", kSmall.Sized(15).Colored(Color::Hex(0xb9b0ea)), {kTextLeft, -13}, kTextSize);
}

void AddGroup(Node& palette, const PaletteGroup& group, Vec2 at) {
    Node& node = palette.AddChild(group.label).SetLocalPosition({at, 0}).SetSize(Vec2(kTile + 6));
    Node& selected = Patch(node, "Selected", kSelectedColor, Vec2(0), Vec2(kTile + 11)).GetNode();
    Patch(node, "Tile", kTileColor, Vec2(0), Vec2(kTile));
    // Tiles of different sections share one group, the palette node.
    node.Add<engine::Toggle>(&selected).SetGroup(palette);
    // `front` needs at least one entry in the group.
    node.Add<CompManager>().m_ToggleImage =
        &look::Picture(node, "Current", group.entries.front().sprite, Vec2(0), Vec2(kTile - 14));
    look::Label(node, "Label", group.label, kBody.Sized(15), {0, -kTile / 2 - 13}, {kPitch.x + 4, 22})
        .SetWrapping(false);
    if (group.entries.size() > 1) {
        Node& more = Patch(node, "More", look::kInk, Vec2(1, -1) * (kTile / 2 - 5), Vec2(18)).GetNode();
        look::Picture(more, "Icon", "icon_down", Vec2(0), Vec2(14));
    }

    // Beside the tile, and moved up as far as it takes to stay on the screen.
    const float height = kRow * static_cast<float>(group.entries.size());
    // At least 32, level with the top of the tile. For a tile at -400 with a list 300 high it is
    // -492 + 300 + 400 = 208, and the list then ends exactly at `kBottom`.
    const float top = std::max(kTile / 2, kBottom + height - at.y);
    Node& extension =
        Block(node, "Extension", Color::Hex(0x4a4290), {kTile / 2 + kRow / 2 + 6, top}, Vec2(kRow)).GetNode();
    extension.SetPivot(anchor::kTop).SetActive(false);
    for (int row = 0; row < std::ssize(group.entries); ++row) AddEntry(extension, group.entries[row], row);
}

}  // namespace

void AddPalette(Node& parent, float x) {
    Node& palette = parent.AddChild("Palette").SetLocalPosition(x, 0);
    look::Panel(palette, "Panel", {0, (kTop + kBottom) / 2}, {kWidth, kTop - kBottom});

    const float left = -kPitch.x * (kColumns - 1) / 2;
    float y = kTop - 16;
    LeftLabel(palette, "Hint", "right-click a tile for more", kSmall, {-6, y - kHeadingHeight / 2}, {210, 24})
        .SetAlignment(anchor::kRight);
    for (const PaletteSection& section : PaletteSections()) {
        LeftLabel(palette, "Heading", section.heading, kHeading, {left - kTile / 2, y - kHeadingHeight / 2}, {190, 32});
        y -= kHeadingHeight;
        const int count = static_cast<int>(section.groups.size());
        for (int i = 0; i < count; ++i) {
            AddGroup(palette, section.groups[i],
                     Vec2(left, y - kTile / 2 - 4) + Vec2(i % kColumns, -(i / kColumns)) * kPitch);
        }
        // Rounds up, so 11 tiles would take 3 rows. With 15, 15 and 10 tiles, 8 rows of 93 and 3
        // headings of 38 bring `y` from 396 to -462, and the 30 left above `kBottom` hold no
        // further row.
        const int rows = (count + kColumns - 1) / kColumns;
        y -= kPitch.y * static_cast<float>(rows);
    }
}

}  // namespace editor_parts
