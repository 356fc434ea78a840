#include "match/layers/DefaultPanel.h"

#include "match/Board.h"

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::SetSprite(int def) {
    const int entry = def < 0 ? (m_Board->X() + m_Board->Y()) % 2 : def;
    Panel::SetSprite(entry + 1);
}
