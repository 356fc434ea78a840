/*
 * Turns a floor number into an entry of the sprite list, which the base counts from 1.
 */
#include "match/layers/DefaultPanel.h"

#include "frame/Numbers.h"
#include "match/Board.h"

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::SetSprite(int def) {
    // Cell (3, 1) gives 4 % 2 = 0, and (2, 1) gives 1.
    const int entry = def < 0 ? (m_Board->X() + m_Board->Y()) % 2 : def;
    Panel::SetSprite(SaturatingAdd(entry, 1));  // a number beyond the list shows none
}
