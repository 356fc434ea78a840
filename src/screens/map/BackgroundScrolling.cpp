/*
 * Scrolls a row of panels: at the start each is lined up behind the one before it, then fixed
 * steps shift them or send one to the back.
 */
#include "screens/map/BackgroundScrolling.h"

void BackgroundScrolling::OnStart() {
    for (std::size_t i = 1; i < m_backgrounds.size(); ++i) PlaceBehind(*m_backgrounds[i], *m_backgrounds[i - 1]);
}

void BackgroundScrolling::OnFixedUpdate() {
    if (m_backgrounds.empty()) return;
    const Vec3 step(Heading() * m_speed / engine::kFixedStepsPerSecond, 0, 0);
    // The first panel follows the last, so the list never needs reordering.
    const Node* ahead = m_backgrounds.back();
    for (Node* panel : m_backgrounds) {
        if (HasLeftView(*panel)) {
            PlaceBehind(*panel, *ahead);
        } else {
            panel->SetLocalPosition(panel->LocalPosition() + step);
        }
        ahead = panel;
    }
}

bool BackgroundScrolling::HasLeftView(const Node& panel) const {
    const Rect view = m_target->LocalRect();
    const Rect own = panel.LocalRect();
    const float x = panel.LocalPosition().x;
    return m_left ? x + own.max.x < view.min.x : x + own.min.x > view.max.x;
}

void BackgroundScrolling::PlaceBehind(Node& panel, const Node& ahead) const {
    // Moving left, Heading is -1, so behind a panel 800 wide with an offset of 10 means 810 to its
    // right.
    panel.SetLocalPosition(ahead.LocalPosition() - Vec3(Heading() * (ahead.Size().x + m_offset), 0, 0));
}
