#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scrolling grid of any number of items that holds views only for those in sight, and reuses a view that has
/// scrolled out for the next item that scrolls in. Items run left to right, then downwards.
class LoopGridView final : public ScrollView {
public:
    /// Canvas units.
    struct Layout {
        int columns = 1;
        Vec2 pitch{100};  ///< From the middle of one item to the middle of the next.
        float paddingTop = 0;
        float paddingBottom = 0;
        bool winds = false;  ///< Every other row runs from right to left.
    };
    /// Gives the view of an item, taken from `NewItem` and filled; null for none.
    using ItemCallback = std::function<Node*(LoopGridView& grid, int itemIndex, int row, int column)>;

    LoopGridView(Node& content, const Template& itemTemplate, Layout layout);

    void Init(int itemCount, ItemCallback callback);
    /// For the callback: a spare view, or a new copy of the item template.
    Node& NewItem();
    /// Asks the callback again for every item in sight.
    void RefreshAllShownItems();
    /// Scrolls so that the item's row is the first in view, or as near to that as the end allows.
    void MoveToItem(int itemIndex);
    /// Null when the item is out of sight.
    Node* ShownItem(int itemIndex) const;

    void OnLateUpdate() override { ShowItemsInSight(); }

private:
    void ShowItemsInSight();
    void Show(int itemIndex);

    const Template& m_itemTemplate;
    Layout m_layout;
    int m_itemCount = 0;
    ItemCallback m_callback;
    std::map<int, Node*> m_shown;
    std::vector<Node*> m_spare;
};

}  // namespace engine
