#pragma once

#include "engine/Input.h"

namespace engine {

/// A window on content that is taller than its node, scrolled by drag, with inertia and a springy end, and by wheel.
class ScrollView : public Component, public DragHandler {
public:
    /// `content` is a child of the view's node. It is hung from the view's top edge and is as wide as the view; its
    /// height is how much there is to scroll through.
    explicit ScrollView(Node& content);

    Node& Content() const { return m_content; }
    /// How far the content is scrolled, in canvas units from its top.
    float Offset() const { return m_content.AnchoredPosition().y; }
    float MaxOffset() const;
    /// Jumps there, or as near as the ends allow, and stops.
    void ScrollTo(float offset);

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void SetOffset(float offset) { m_content.SetAnchoredPosition({0, offset}); }
    /// How far the content is pulled past an end; negative at the top.
    float Overshoot() const;

    Node& m_content;
    float m_velocity = 0;         ///< Canvas units a second.
    float m_draggedThisStep = 0;  ///< Canvas units.
    bool m_isDragging = false;
};

}  // namespace engine
