#pragma once

#include <map>

#include "editor/Comp.h"

/// Finds the entry for whatever a stage holds. For what the palette lacks, such as a bread of nine hits, it makes one
/// that no group lists, so that a cell keeps it, shows it and lets it be erased like any other.
class StandIns final : public Component {
public:
    const PanelComp& EntryFor(PanelType type, int defence);
    const ItemComp& EntryFor(ItemType type, ColorType color);

    const Sprite* m_unknown = nullptr;  ///< For a kind of which the palette has no entry at all.

private:
    /// A node with the picture of `model`, which may be null.
    Node& AddLookalike(const Comp* model);

    std::map<std::pair<PanelType, int>, const PanelComp*> m_layers;
    std::map<std::pair<ItemType, ColorType>, const ItemComp*> m_pieces;
};
