/*
 * Runs one group of the editor's palette: a head with a toggle, and a drop-down of entries.
 * OnCreate files the entries by kind in lists that all groups share, which the Get functions
 * search. A click first closes the neighbouring groups' drop-downs; the left button then selects
 * an entry in the EditorManager, and the right one opens or closes the group's own drop-down.
 */
#include "editor/CompManager.h"

#include <algorithm>

#include "editor/EditorManager.h"
#include "engine/ui/Button.h"

namespace {

// The lists are static and hold plain pointers, so they must not outlast the entries.
const engine::ResetOnUnload kReset(CompManager::Destory_Comp);

template <class Entry>
Entry* FindFirst(const std::vector<Entry*>& registry, const auto& matches) {
    // Of several matches the first one registered wins; without any the result is null.
    const auto found = std::ranges::find_if(registry, [&](const Entry* entry) { return matches(*entry); });
    return found == registry.end() ? nullptr : *found;
}

}  // namespace

ItemComp* CompManager::GetItemComp(ItemType _type, ColorType _color) {
    return FindFirst(m_ListItemComp,
                     [=](const ItemComp& entry) { return entry.m_ItemType == _type && entry.m_ColorType == _color; });
}

PanelComp* CompManager::GetPanelComp(PanelType _type, int _def) {
    return FindFirst(m_ListPanelComp,
                     [=](const PanelComp& entry) { return entry.m_PanelType == _type && entry.Defence == _def; });
}

EtcComp* CompManager::GetEtcComp(EtcType _type) {
    return FindFirst(m_ListEtcComp, [=](const EtcComp& entry) { return entry.m_EtcType == _type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR _dir) {
    return FindFirst(m_ListDropComp, [=](const DropComp& entry) { return entry.m_DropDir == _dir; });
}

void CompManager::Destory_Comp() {
    m_ListItemComp.clear();
    m_ListPanelComp.clear();
    m_ListEtcComp.clear();
    m_ListDropComp.clear();
}

void CompManager::OnCreate() {
    // Comes first because it finds m_Extension, which SetTotalComp walks through.
    SetExtension();
    m_Toggle = GetNode().Get<engine::Toggle>();
    SetTotalComp();
}

void CompManager::SetExtension() {
    m_Extension = GetNode().Find("Extension");
    // Counts each child, even one without a Comp, and the drop-down gets a row for each: three
    // children make it 3 * kRowSize high.
    Ext_Cnt = m_Extension->ChildCount();
    m_Extension->SetSize(kRowSize, kRowSize * static_cast<float>(Ext_Cnt));
}

void CompManager::SetTotalComp() {
    m_Extension->ForEachNode([](Node& node) {
        Comp* entry = node.Get<Comp>();
        if (!entry) return;
        entry->Init();
        // The casts hold because each class of entry hands its own fixed type to the Comp
        // constructor.
        switch (entry->m_CompType) {
            case CompType::Item: return m_ListItemComp.push_back(static_cast<ItemComp*>(entry));
            case CompType::Panel: return m_ListPanelComp.push_back(static_cast<PanelComp*>(entry));
            case CompType::Drop: return m_ListDropComp.push_back(static_cast<DropComp*>(entry));
            case CompType::Etc: return m_ListEtcComp.push_back(static_cast<EtcComp*>(entry));
        }
    });
}

void CompManager::SetFirstComp() {
    // The drop-down must hold at least one entry.
    SetShowComp(*m_Extension->GetInChildren<Comp>());
    m_Toggle->SetOn(true);
}

void CompManager::SetShowComp(Comp& comp) {
    comp.ShowOn(*m_ToggleImage);
    ShowComp = &comp;
    EditorManager::Instance()->SelectComp(&comp);
}

void CompManager::SetSelectComp(Comp& comp) {
    EditorManager::Instance()->SelectComp(&comp);
    m_Toggle->SetOn(true);
    SetShowExtension(false);
}

void CompManager::SetShowExtension(bool show) {
    m_ShowExtention = show;
    m_Extension->SetActive(show);
    // A drop-down lies over the other groups.
    if (show) GetNode().SetSiblingIndex(GetNode().Parent()->ChildCount());
}

void CompManager::EventPointerClick(const engine::PointerEvent& event, Node& pressed) {
    // The second press of a double click has a count of 2 and is ignored, like the middle button.
    if (event.clickCount != 1 || event.button == engine::MouseButton::Middle) return;
    GetNode().Parent()->ForEachNode([this](Node& node) {
        if (auto* other = node.Get<CompManager>(); other && other != this) other->SetShowExtension(false);
    });
    if (event.button == engine::MouseButton::Left) {
        OnLeftSingleClick(pressed);
    } else {
        OnRightSingleClick();
    }
}

void CompManager::OnLeftSingleClick(Node& obj) {
    // A press on the head keeps the entry shown last, so ShowComp must be set by then; a press on
    // an entry replaces it first.
    if (&obj != &GetNode()) SetShowComp(*obj.Get<Comp>());
    SetSelectComp(*ShowComp);
}

void CompManager::OnRightSingleClick() {
    // A single entry leaves no choice to unfold.
    if (Ext_Cnt >= 2) SetShowExtension(!m_ShowExtention);
}
