/*
 * Spreads the active children evenly about the middle of the node, changing only their x.
 */
#include "engine/ui/Row.h"

#include "engine/Node.h"

namespace engine {

void Row::Arrange() {
    const Node& row = GetNode();
    float shown = 0;
    for (int i = 0; i < row.ChildCount(); ++i) shown += row.Child(i).IsActive() ? 1 : 0;
    if (shown == 0) return;

    const float width = row.Size().x;
    // Four children with a pitch of 100 in a width of 300 move to 75 apart, the first 112.5 left
    // of the middle.
    const float pitch = width > 0 ? std::min(m_pitch, width / shown) : m_pitch;
    float x = row.LocalRect().Center().x - pitch * (shown - 1) / 2;
    for (int i = 0; i < row.ChildCount(); ++i) {
        Node& child = row.Child(i);
        if (!child.IsActive()) continue;
        child.SetLocalPosition(x, child.LocalPosition().y);
        x += pitch;
    }
}

}  // namespace engine
