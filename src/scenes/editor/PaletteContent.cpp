/*
 * Lists what the palette offers, as three sections of groups of entries. An entry pairs a label
 * and a sprite with a function that adds the matching `Comp` to a node, so no component is created
 * until that function is called. Helpers make the usual kinds of group: an entry per colour, per
 * number of hits, per part of a block or per stele size. The first entry matters most, because the
 * palette takes the tile's picture from it.
 */
#include "scenes/editor/PaletteContent.h"

#include <fmt/core.h>

#include "editor/Comp.h"
#include "editor/Shapes.h"

namespace editor_parts {
namespace {

using Entries = std::vector<PaletteEntry>;

/// By `ColorType`, from `RED` on.
constexpr const char* kColors[] = {"red", "yellow", "green", "blue", "purple", "orange"};

// Captures the values by copy, since the function runs after this call has returned. `Kind` must
// be a component that can be built from these values, and each call of the function adds a new one
// to the given node.
template <class Kind, class... Values>
PaletteEntry Entry(std::string label, std::string sprite, Values... values) {
    return {std::move(label), std::move(sprite), [=](Node& node) -> Comp& { return node.Add<Kind>(values...); }};
}

PaletteEntry Colorless(std::string label, ItemType type, std::string sprite) {
    return Entry<ItemComp>(std::move(label), std::move(sprite), type, ColorType::None);
}

/// A layer that counts no hits.
PaletteEntry Layer(std::string label, PanelType type, std::string sprite) {
    // What this last number means depends on the layer: -1 here, the hits in `WithHits`, the
    // colour in `ColoredLayers`, the defence in `Block` and the type of stele in `Steles`.
    return Entry<PanelComp>(std::move(label), std::move(sprite), type, -1);
}

/// A random colour and then the six. `make` is given the label, the sprite and the colour.
Entries InEachColor(std::string_view name, std::string_view sprites, std::string_view randomSprite, const auto& make) {
    Entries entries{
        make(fmt::format("{}, random colour", name), fmt::format("{}_{}", sprites, randomSprite), ColorType::Rnd)};
    // `ColorType` counts the colours from 1 but `kColors` from 0, so i = 3 pairs "blue" with 4.
    // The table has six names, and `MaxColor` must not exceed that.
    for (int i = 0; i < MatchDefine::MaxColor; ++i) {
        entries.push_back(
            make(fmt::format("{}, {}", name, kColors[i]), fmt::format("{}_{}", sprites, kColors[i]), ColorType{i + 1}));
    }
    return entries;
}

// The random entry borrows the red sprite. `name` is copied into the group, not moved, because
// `InEachColor` still reads it afterwards.
PaletteGroup Pieces(std::string name, ItemType type, std::string_view sprites) {
    return {name, InEachColor(name, sprites, "red", [type](auto label, auto sprite, ColorType color) {
                return Entry<ItemComp>(label, sprite, type, color);
            })};
}

// Passes the colour on as a plain number. The random entry has its own sprite suffix: "rnd" gives
// `panel_cracker_rnd`, while "red" reuses the red picture.
PaletteGroup ColoredLayers(std::string name, PanelType type, std::string_view sprites, std::string_view randomSprite) {
    return {name, InEachColor(name, sprites, randomSprite, [type](auto label, auto sprite, ColorType color) {
                return Entry<PanelComp>(label, sprite, type, static_cast<int>(color));
            })};
}

// Offers 1 up to `mostHits` hits, and the sprite's two-digit number follows the hits: bread with 3
// hits uses `panel_bread_03`. Raising `mostHits` therefore calls for another sprite.
PaletteGroup WithHits(std::string name, PanelType type, std::string_view sprites, int mostHits,
                      Color tint = engine::kWhite) {
    Entries entries;
    for (int hits = 1; hits <= mostHits; ++hits) {
        entries.push_back(Entry<PanelComp>(fmt::format("{}, {} {}", name, hits, hits == 1 ? "hit" : "hits"),
                                           fmt::format("{}_{:02}", sprites, hits), type, hits));
        // `Entry` leaves the tint white, so it is set afterwards.
        entries.back().tint = tint;
    }
    return {name, entries};
}

/// The first entry paints all four cells; the others mend a block.
PaletteGroup Block(std::string name, PanelType topLeft, const std::string& sprite, int defence) {
    constexpr const char* kParts[] = {"whole", "top right part", "bottom left part", "bottom right part"};
    Entries entries;
    for (int i = 0; i < std::ssize(kParts); ++i) {
        // The parts run across and then down: 1 becomes {1, 0}, the top right, and 2 becomes {0,
        // 1}, the bottom left. `kParts` has to keep this order.
        entries.push_back(
            Entry<PanelComp>(fmt::format("{}, {}", name, kParts[i]), sprite, PartAt(topLeft, {i % 2, i / 2}), defence));
    }
    return {name, entries};
}

PaletteGroup Steles() {
    Entries entries;
    // Stops at the first type without a size, so the types must be numbered from 1 without a gap.
    // The type also picks the sprite.
    for (int type = 1; SteleSize(type) != Point{}; ++type) {
        entries.push_back(Entry<PanelComp>(fmt::format("Stele, {} x {}", SteleSize(type).x, SteleSize(type).y),
                                           fmt::format("panel_Stele_{:02}", type), PanelType::Stele, type));
    }
    return {"Stele", entries};
}

PaletteGroup Alone(std::string name, PanelType type, std::string sprite) {
    return {name, {Layer(name, type, std::move(sprite))}};
}

PaletteSection PieceSection() {
    using enum ItemType;
    // Built ahead of the list so that its first entry can be changed: the random one would
    // otherwise look just like the red one.
    PaletteGroup plain = Pieces("Plain", Normal, "piece");
    plain.entries.front().sprite = "editor_piece_random";
    return {"Pieces",
            {plain,
             Pieces("Row line", Line_X, "line_x"),
             Pieces("Column", Line_Y, "line_y"),
             Pieces("Cross", Line_C, "line_c"),
             Pieces("Bomb", Bomb, "bomb"),
             Pieces("Butterfly", Butterfly, "butterfly"),
             {"Rainbow",
              {Colorless("Rainbow piece", Rainbow, "rainbow"), Colorless("Ghost", Ghost, "ghost"),
               Colorless("Bonus cross", BonusCross, "bonus_cross"), Colorless("Bonus bomb", BonusBomb, "bonus_bomb")}},
             Pieces("Mystery", Mystery, "mystery"),
             Pieces("Chameleon", Chameleon, "chameleon"),
             Pieces("Monster", JellyMon, "jellymon"),
             Pieces("Time bomb", TimeBomb, "time_bomb"),
             Pieces("Key", Key, "key"),
             Pieces("Bear", JellyBear, "bear"),
             {"Blocker", {Colorless("Donut", Donut, "item_donut"), Colorless("Spiral", Spiral, "item_spiral")}},
             {"Food",
              {Colorless("Strawberry cake", Misson_Food1, "Food_01"), Colorless("Chocolate", Misson_Food2, "Food_02"),
               Colorless("Mint cake", Misson_Food3, "Food_03"), Colorless("Parfait", Misson_Food4, "Food_04"),
               Colorless("White cake", Misson_Food5, "Food_05"), Colorless("Hamburger", Misson_Food6, "Food_06")}}}};
}

PaletteSection ObstacleSection() {
    using enum PanelType;
    PaletteGroup iceCream = WithHits("Ice cream", IceCream_Block, "panel_icecream", 3);
    // Added at the end, so that the tile keeps the sprite of ice cream with one hit.
    iceCream.entries.push_back(Layer("Ice-cream creator", IceCream_Creator, "panel_icecream_creator"));
    // The designer must see the steles under it.
    constexpr Color kSeeThrough = engine::kWhite.WithAlpha(0.6f);
    return {
        "Obstacles",
        {Alone("Fixed", Fixed_Block, "panel_fixed"), WithHits("Bread", Bread_Block, "panel_bread", 5), iceCream,
         ColoredLayers("Cracker", Cracker, "panel_cracker", "rnd"), ColoredLayers("Ring", Ring, "panel_ring", "red"),
         WithHits("Lolly cage", Lolly_Cage, "panel_lolly_cage", 3), WithHits("Ice cage", Ice_Cage, "panel_ice_cage", 3),
         WithHits("Bottle", Bottle_Cage, "panel_bottle", 3), WithHits("Surprise", S_Tree, "panel_s_tree", 3),
         Block("Jewel tree", JewelTree_A, "panel_jewel_tree", 1), Block("Cake", Cake_A, "panel_cake", 3),
         WithHits("Wafer", Wafer_floor, "panel_wafer", 3), Alone("Jam", Jam, "jam_lone"), Steles(),
         WithHits("Cover", Stele_Hide, "panel_stele_hide", 3, kSeeThrough)}};
}

PaletteSection BoardSection() {
    using enum PanelType;
    // The plain floor has the same `PanelType` as the checkered one and passes 0 in place of -1.
    // The arrows take the opposite `DROP_DIR`: falling down is `U` and falling left is `R`, so
    // matching the names would turn the arrows round.
    return {
        "Board",
        {{"Floor",
          {Layer("Checkered floor", Default_Full, "floor_odd"),
           Entry<PanelComp>("Plain floor", "floor_plain", Default_Full, 0)}},
         {"Hole",
          {Layer("Empty hole", Default_Empty, "panel_empty"),
           Layer("Hole that feeds pieces", Creator_Empty, "panel_creator_empty")}},
         {"Creator",
          {Layer("Creates food", Creator_Food, "panel_creator_food"),
           Layer("Creates spirals", Creator_Sprial, "panel_creator_spiral"),
           Layer("Creates time bombs", Creator_TimeBomb, "panel_creator_time_bomb"),
           Layer("Creates keys", Creator_Key, "panel_creator_key"),
           Layer("Food and spirals", Creator_Food_Sprial, "panel_creator_food_spiral"),
           Layer("Food and time bombs", Creator_Food_TimeBomb, "panel_creator_food_time_bomb"),
           Layer("Spirals and time bombs", Creator_Sprial_TimeBomb, "panel_creator_spiral_time_bomb"),
           Layer("Keys and food", Creator_Key_Food, "panel_creator_key_food"),
           Layer("Keys and time bombs", Creator_Key_TimeBomb, "panel_creator_key_time_bomb")}},
         {"Warp", {Layer("Warp entrance", Warp_In, "panel_warp_in"), Layer("Warp exit", Warp_Out, "panel_warp_out")}},
         Alone("Belt", ConveyerBelt, "panel_belt_straight"),
         Alone("Food exit", FoodArrive, "panel_food_exit"),
         Alone("Bear start", JellyBearStart, "panel_bear_start"),
         Alone("Magic", MagicColor, "panel_magic_color"),
         {"Arrows",
          {Entry<DropComp>("Pieces fall down", "gravity_arrow_down", DROP_DIR::U),
           Entry<DropComp>("Pieces fall up", "gravity_arrow_up", DROP_DIR::D),
           Entry<DropComp>("Pieces fall right", "gravity_arrow_right", DROP_DIR::L),
           Entry<DropComp>("Pieces fall left", "gravity_arrow_left", DROP_DIR::R),
           Entry<DropComp>("Filling starts here", "editor_drop_start", DROP_DIR::List)}},
         {"Focus", {Entry<EtcComp>("Focus", "cell_focus", EtcType::Focus)}}}};
}

}  // namespace

std::vector<PaletteSection> PaletteSections() {
    // Builds the lists anew on each call; their order here is their order down the palette.
    return {PieceSection(), ObstacleSection(), BoardSection()};
}

}  // namespace editor_parts
