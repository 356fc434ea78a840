#pragma once

#include <vector>

#include "frame/Engine.h"

/// Moves a row of panels sideways without end: one that has left the view goes to the back of the row.
class BackgroundScrolling final : public Component {
public:
    Node* m_target = nullptr;  ///< The view; its origin is that of the panels' parent.
    float m_speed = 0;         ///< Canvas units a second.
    float m_offset = 0;        ///< The gap between two panels; below 0 they overlap.
    bool m_left = true;
    std::vector<Node*> m_backgrounds;  ///< From the front of the row to the back.

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    float Heading() const { return m_left ? -1.f : 1.f; }
    bool HasLeftView(const Node& panel) const;
    void PlaceBehind(Node& panel, const Node& ahead) const;
};
