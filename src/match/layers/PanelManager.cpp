/*
 * Finds a type's template and makes layers from it: pooled ones for play, and one inactive sample
 * per type for reading flags.
 */
#include "match/layers/PanelManager.h"

#include <algorithm>

#include "frame/ObjectPool.h"
#include "match/layers/Panel.h"

const Template* PanelManager::FindTemplate(PanelType type) const {
    const auto row = std::ranges::find(List_Panel, type, &PanelObj::m_PanelType);
    return row == List_Panel.end() ? nullptr : row->m_PanelObj;
}

Panel* PanelManager::CreatePanel(PanelType type, Node& parentBoard) {
    const Template* recipe = FindTemplate(type);
    return recipe ? ObjectPool::Instance()->GetObject<Panel>(recipe, parentBoard) : nullptr;
}

const Panel* PanelManager::GetPanelInfo(PanelType type) {
    const Template* recipe = FindTemplate(type);
    if (!recipe) return nullptr;
    // The lookup adds a null entry for a new type, and the reference lets the sample be stored in
    // it, so later calls return the same one.
    const Panel*& sample = Dic_PanelInfo[type];
    if (!sample) {
        // Below an inactive node, so that it is neither drawn nor counted as alive.
        sample = GetNode().AddChild("Sample").SetActive(false).Instantiate(*recipe).Get<Panel>();
    }
    return sample;
}
