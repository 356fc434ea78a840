/*
 * Works out which rows the scroll offset brings into sight and keeps views for just those items.
 * Views that leave go to a list of spares, from which NewItem serves the callback before it copies
 * the template. Init sets the content's height from the item count, and each late update brings
 * the shown views in line with the offset.
 */
#include "engine/ui/LoopGridView.h"

namespace engine {

LoopGridView::LoopGridView(Node& content, const Template& itemTemplate, Layout layout)
    : ScrollView(content), m_itemTemplate(itemTemplate), m_layout(layout) {}

void LoopGridView::Init(int itemCount, ItemCallback callback) {
    m_itemCount = itemCount;
    m_callback = std::move(callback);
    // Rounds up, so 10 items in 4 columns take 3 rows. The column count must not be zero.
    const int rows = (itemCount + m_layout.columns - 1) / m_layout.columns;
    const float height = m_layout.paddingTop + static_cast<float>(rows) * m_layout.pitch.y + m_layout.paddingBottom;
    Content().SetSize(Content().Size().x, height);
    ShowItemsInSight();
}

Node& LoopGridView::NewItem() {
    if (m_spare.empty()) return Content().Instantiate(m_itemTemplate);
    Node& view = *m_spare.back();
    m_spare.pop_back();
    return view.SetActive(true);
}

void LoopGridView::RefreshAllShownItems() {
    // Walks a copy, because the body erases from and adds to m_shown.
    for (const auto& [itemIndex, view] : std::map(m_shown)) {
        // Put on top of the spares, so that the item gets the same view again.
        m_shown.erase(itemIndex);
        m_spare.push_back(view);
        Show(itemIndex);
        // The callback may have given another view or none; the old one must then not stay
        // visible.
        if (ShownItem(itemIndex) != view) view->SetActive(false);
    }
}

void LoopGridView::MoveToItem(int itemIndex) {
    const int row = itemIndex / m_layout.columns;
    ScrollTo(static_cast<float>(row) * m_layout.pitch.y);
    ShowItemsInSight();
}

Node* LoopGridView::ShownItem(int itemIndex) const {
    const auto found = m_shown.find(itemIndex);
    return found == m_shown.end() ? nullptr : found->second;
}

void LoopGridView::ShowItemsInSight() {
    // With a pitch of 100, a padding of 20, an offset of 250 and a view 300 high, top is 230 and
    // rows 2 to 5 are in sight. Pulled past the top, the first row is negative, hence the limit at
    // 0.
    const float top = Offset() - m_layout.paddingTop;
    const auto firstRow = static_cast<int>(std::floor(top / m_layout.pitch.y));
    const auto endRow = static_cast<int>(std::ceil((top + GetNode().Size().y) / m_layout.pitch.y));
    const int first = std::max(firstRow * m_layout.columns, 0);
    const int end = std::min(endRow * m_layout.columns, m_itemCount);

    // Retiring comes before showing, so that views leaving at one end can serve items arriving at
    // the other in the same pass.
    std::erase_if(m_shown, [&](const auto& entry) {
        const auto [itemIndex, view] = entry;
        if (itemIndex >= first && itemIndex < end) return false;
        view->SetActive(false).Recycle();
        m_spare.push_back(view);
        return true;
    });
    for (int itemIndex = first; itemIndex < end; ++itemIndex) {
        if (!m_shown.contains(itemIndex)) Show(itemIndex);
    }
}

void LoopGridView::Show(int itemIndex) {
    const int row = itemIndex / m_layout.columns;
    const int along = itemIndex % m_layout.columns;
    // In a winding grid of 4 columns, item 5 is second along row 1 and so lands in column 2.
    const int column = m_layout.winds && row % 2 == 1 ? m_layout.columns - 1 - along : along;
    Node* view = m_callback(*this, itemIndex, row, column);
    // An item without a view is not recorded, so the callback is asked again on each pass while it
    // is in sight.
    if (!view) return;
    const Vec2 place = (Vec2(column, row) + 0.5f - Vec2(m_layout.columns, 0) / 2.f) * m_layout.pitch;
    view->SetLocalPosition(place.x, -m_layout.paddingTop - place.y);
    m_shown[itemIndex] = view;
}

}  // namespace engine
