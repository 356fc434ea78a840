#pragma once

#include <vector>

#include "editor/Comp.h"

namespace engine {
class Toggle;
}

/// One group of the palette: a toggle that shows the group's current entry, and a drop-down of all its entries, the
/// child "Extension". The entries of all groups are also registered, so that a stored value can be shown.
class CompManager final : public Component, public engine::PointerHandler {
public:
    static constexpr float kRowSize = 60;

    // The first entry registered for those values; null when there is none.
    static ItemComp* GetItemComp(ItemType _type, ColorType _color);
    static PanelComp* GetPanelComp(PanelType _type, int _def);
    static EtcComp* GetEtcComp(EtcType _type);
    static DropComp* GetDropComp(DROP_DIR _dir);
    /// Empties the registries.
    static void Destory_Comp();

    static inline std::vector<ItemComp*> m_ListItemComp;
    static inline std::vector<PanelComp*> m_ListPanelComp;
    static inline std::vector<EtcComp*> m_ListEtcComp;
    static inline std::vector<DropComp*> m_ListDropComp;

    /// Makes it the group's current entry, and the editor's.
    void SetShowComp(Comp& comp);
    /// Selects it for painting and closes the drop-down.
    void SetSelectComp(Comp& comp);
    void SetShowExtension(bool show);
    /// `pressed` is the group's own node or an entry's.
    void EventPointerClick(const engine::PointerEvent& event, Node& pressed);

    void OnCreate() override;
    void OnStart() override { SetFirstComp(); }
    void OnPointerClick(const engine::PointerEvent& event) override { EventPointerClick(event, GetNode()); }

    Image* m_ToggleImage = nullptr;  ///< Set by the scene.

private:
    void SetExtension();
    void SetTotalComp();
    void SetFirstComp();
    void OnLeftSingleClick(Node& obj);
    void OnRightSingleClick();

    Node* m_Extension = nullptr;
    engine::Toggle* m_Toggle = nullptr;
    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;
};
