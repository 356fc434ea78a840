/*
 * Turns the table of piece types into scene templates and registers them with the `ItemManager`.
 * When a recipe runs, `BuildPiece` calls the row's builder, which makes the looks, and then writes
 * the row's rules and scores onto the piece. The ordinary and mystery pieces are built here, the
 * rest in `special_pieces` and `obstacle_pieces`. The colours shared by the pieces are set on the
 * factory last.
 */
#include "scenes/stage/Pieces.h"

#include "engine/Scene.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/pieces/ItemEyeAni.h"
#include "match/pieces/ItemManager.h"
#include "match/pieces/MysteryItem.h"
#include "match/pieces/NormalItem.h"
#include "scenes/stage/ObstaclePieces.h"
#include "scenes/stage/PieceParts.h"
#include "scenes/stage/SpecialPieces.h"

namespace {

using namespace board_parts;

// The eyes are two more pictures on top of the body, both without a sprite at first. `ItemEyeAni`
// gets one sprite list for open and one for closed eyes, made by `PerColor` like the body's list,
// so the same colour index fits the three of them.
Item& BuildNormal(Node& node) {
    auto& piece = AddPiece<NormalItem>(node, PerColor("piece_"));
    Node& picture = piece.m_SpriteRender->GetNode();
    auto& eyes = picture.Add<ItemEyeAni>();
    eyes.m_open = &AddPicture(picture, "OpenEyes");
    eyes.m_close = &AddPicture(picture, "ClosedEyes");
    eyes.m_openSprite = PerColor("eyes_open_");
    eyes.m_closeSprite = PerColor("eyes_closed_");
    // Short and rare, or a board of eighty would never be still.
    eyes.m_openMinTime = 0.1f;
    eyes.m_openMaxTime = 0.2f;
    eyes.m_closeMinTime = 2;
    eyes.m_closeMaxTime = 12;
    // The piece keeps a pointer to the eyes component, which lives on the picture's node and not
    // on its own.
    piece.m_eyes = &eyes;
    return piece;
}

Item& BuildMystery(Node& node) {
    return AddPiece<MysteryItem>(node, PerColor("mystery_"));
}

// How a piece behaves on the board. `kOrdinary` is 15, the first four bits. `kObstacle` is 30: it
// gives up matching and instead bursts when its neighbours do.
enum PieceFlags : unsigned {
    kMatches = 1 << 0,
    kSwaps = 1 << 1,
    kFalls = 1 << 2,
    kBursts = 1 << 3,
    kBurstsWithNeighbours = 1 << 4,
    kLeavesSomething = 1 << 5,
    kOrdinary = kMatches | kSwaps | kFalls | kBursts,
    kObstacle = kSwaps | kFalls | kBursts | kBurstsWithNeighbours,
};

// The builder is a plain function pointer, which lets the whole table be a compile-time constant.
// A builder that needs an argument must therefore be a template instance, as `BuildFood<1>` is.
struct PieceRow {
    ItemType type;
    unsigned flags;
    int createScore;
    int burstScore;
    Item& (*build)(Node& node);
};

// A score does not imply the matching ability: the food rows have a burst score of 500 but no
// `kBursts`, and `JellyMon` matches without bursting. The two bonus pieces fall and burst but
// cannot be swapped or matched.
constexpr PieceRow kPieces[] = {
    {ItemType::Normal, kOrdinary, 0, 20, BuildNormal},
    {ItemType::Butterfly, kOrdinary, 40, 40, special_pieces::BuildButterfly},
    {ItemType::Line_X, kOrdinary, 60, 60, special_pieces::BuildLineX},
    {ItemType::Line_Y, kOrdinary, 60, 60, special_pieces::BuildLineY},
    {ItemType::Line_C, kOrdinary, 100, 80, special_pieces::BuildCross},
    {ItemType::Bomb, kOrdinary, 100, 80, special_pieces::BuildBomb},
    {ItemType::Rainbow, kSwaps | kFalls | kBursts, 200, 160, special_pieces::BuildRainbow},
    {ItemType::Ghost, kSwaps | kFalls | kBursts, 0, 160, special_pieces::BuildGhost},
    {ItemType::BonusCross, kFalls | kBursts, 100, 40, special_pieces::BuildBonusCross},
    {ItemType::BonusBomb, kFalls | kBursts, 100, 40, special_pieces::BuildBonusBomb},
    {ItemType::Mystery, kOrdinary | kLeavesSomething, 0, 60, BuildMystery},
    {ItemType::Donut, kObstacle, 0, 40, obstacle_pieces::BuildDonut},
    {ItemType::Spiral, kObstacle, 0, 40, obstacle_pieces::BuildSpiral},
    {ItemType::JellyBear, kOrdinary, 0, 200, obstacle_pieces::BuildJellyBear},
    {ItemType::TimeBomb, kOrdinary, 0, 100, obstacle_pieces::BuildTimeBomb},
    {ItemType::Chameleon, kOrdinary, 0, 40, obstacle_pieces::BuildChameleon},
    {ItemType::Key, kOrdinary, 0, 60, obstacle_pieces::BuildKey},
    {ItemType::JellyMon, kMatches | kSwaps | kFalls, 0, 0, obstacle_pieces::BuildJellyMon},
    {ItemType::Misson_Food1, kSwaps | kFalls, 0, 500, obstacle_pieces::BuildFood<1>},
    {ItemType::Misson_Food2, kSwaps | kFalls, 0, 500, obstacle_pieces::BuildFood<2>},
    {ItemType::Misson_Food3, kSwaps | kFalls, 0, 500, obstacle_pieces::BuildFood<3>},
    {ItemType::Misson_Food4, kSwaps | kFalls, 0, 500, obstacle_pieces::BuildFood<4>},
    {ItemType::Misson_Food5, kSwaps | kFalls, 0, 500, obstacle_pieces::BuildFood<5>},
    {ItemType::Misson_Food6, kSwaps | kFalls, 0, 500, obstacle_pieces::BuildFood<6>},
};

// Flags go on after the builder, so they replace whatever the piece's class or builder had set. A
// `Donut`, with flags of 30, ends up with `Switch`, `Drop`, `m_Brust` and `ArountBrust` on, and
// `Match` and `HaveNextItem` off.
void BuildPiece(const PieceRow& row, Node& node) {
    Item& piece = row.build(node);
    piece.Match = row.flags & kMatches;
    piece.Switch = row.flags & kSwaps;
    piece.Drop = row.flags & kFalls;
    piece.m_Brust = row.flags & kBursts;
    piece.ArountBrust = row.flags & kBurstsWithNeighbours;
    piece.HaveNextItem = row.flags & kLeavesSomething;
    piece.CreateScore = row.createScore;
    piece.DestoryScore = row.burstScore;
}

}  // namespace

void AddPieceFactory(Node& parent) {
    auto& factory = parent.AddChild("ItemManager").Add<ItemManager>();
    for (const PieceRow& row : kPieces) {
        const std::string name = "Piece " + std::string(EnumName(row.type));
        // Capturing the row by reference works only because `kPieces` lives as long as the
        // program. A table built at run time would need a copy.
        const Template* recipe = parent.GetScene().AddTemplate(name, [&row](Node& node) { BuildPiece(row, node); });
        factory.List_Item.push_back({row.type, recipe});
    }
    // The order is red, yellow, green, blue, purple, orange, the same as the butterfly's skins.
    // Reordering one list alone would give pieces the wrong tint.
    factory.m_itemColor = {Color::Hex(0xf5364f), Color::Hex(0xffd22e), Color::Hex(0x5ccb35),
                           Color::Hex(0x2fa2f7), Color::Hex(0xb453f0), Color::Hex(0xff8a24)};
    factory.DropMoving = true;
    factory.Shadow = true;
}
