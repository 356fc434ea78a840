#include "editor/StandIns.h"

#include "editor/CompManager.h"
#include "engine/ui/Image.h"

const PanelComp& StandIns::EntryFor(PanelType type, int defence) {
    if (const PanelComp* entry = CompManager::GetPanelComp(type, defence)) return *entry;
    // A reference to the map's own slot, null at first; filling it at the end is what the next
    // call finds.
    const PanelComp*& standIn = m_layers[{type, defence}];
    if (standIn) return *standIn;

    // The strongest of its kind that is no stronger, or else the first.
    const PanelComp* model = nullptr;
    // With entries of defence 1, 3 and 5 in that order, a defence of 4 takes the picture of 3, and
    // a defence of 0 that of 1.
    for (const PanelComp* entry : CompManager::m_ListPanelComp) {
        if (entry->m_PanelType == type && (!model || entry->Defence <= defence)) model = entry;
    }
    auto& made = AddLookalike(model).Add<PanelComp>(type, defence);
    made.Init();
    return *(standIn = &made);
}

const ItemComp& StandIns::EntryFor(ItemType type, ColorType color) {
    if (const ItemComp* entry = CompManager::GetItemComp(type, color)) return *entry;
    const ItemComp*& standIn = m_pieces[{type, color}];
    if (standIn) return *standIn;

    const auto model = std::ranges::find(CompManager::m_ListItemComp, type, &ItemComp::m_ItemType);
    auto& made = AddLookalike(model == CompManager::m_ListItemComp.end() ? nullptr : *model).Add<ItemComp>(type, color);
    made.Init();
    return *(standIn = &made);
}

Node& StandIns::AddLookalike(const Comp* model) {
    Node& node = GetNode().AddChild("StandIn");
    Image& picture = node.Add<Image>(m_unknown);
    if (model) model->ShowOn(picture);
    return node.SetActive(false);
}
