#pragma once

#include "frame/Engine.h"

class Item;

/// The looks of the pieces that have an ability.
namespace special_pieces {

Item& BuildLineX(Node& node);
Item& BuildLineY(Node& node);
Item& BuildCross(Node& node);
Item& BuildBomb(Node& node);
Item& BuildRainbow(Node& node);
Item& BuildBonusCross(Node& node);
Item& BuildBonusBomb(Node& node);

// Cut-out figures (SpecialFigures.cpp)

Item& BuildButterfly(Node& node);
Item& BuildGhost(Node& node);

/// A glow behind the piece that swells and fades every that many seconds, showing one of the frames.
ParticleSystem& AddLight(Item& piece, std::vector<const Sprite*> frames, float size, float seconds);

}  // namespace special_pieces
