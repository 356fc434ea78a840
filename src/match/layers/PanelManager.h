#pragma once

#include <map>
#include <vector>

#include "frame/Engine.h"
#include "match/MatchTypes.h"

class Panel;

/// The template of one type of layer.
struct PanelObj {
    PanelType m_PanelType{};
    const Template* m_PanelObj = nullptr;
};

/// The layer factory.
class PanelManager final : public Component, public Published<PanelManager> {
public:
    /// A pooled layer under the cell's node, still to be placed and initialised; null for a type without a template.
    Panel* CreatePanel(PanelType type, Node& parentBoard);
    /// A layer that is never in play, from which to read a type's flags; null for a type without a template.
    const Panel* GetPanelInfo(PanelType type);

    std::vector<PanelObj> List_Panel;  ///< Set by the scene.

private:
    const Template* FindTemplate(PanelType type) const;

    std::map<PanelType, const Panel*> Dic_PanelInfo;
};
