/*
 * Turns platform events into hover, press, drag and click calls on the handlers of nodes. A
 * pointer move, press or release first brings the pointer to its new place, testing canvas and
 * world anew and passing on hover changes and drags; only then is the button dealt with, so it
 * acts on what lies there now. Canvas and world each keep their own hovered and pressed node, but
 * drags start from the canvas alone.
 */
#include "engine/Input.h"

#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

/// Canvas units that a press must travel to become a drag.
constexpr float kDragThreshold = 12;
/// A held pointer is moved in strides of at most this part of the screen's height, so that a fast drag passes over
/// everything on its way.
constexpr float kStride = 1.f / 48;
constexpr double kDoubleClickSeconds = 0.3;

/// Visits, in drawing order, the active nodes whose hit area holds the point.
template <class Visit>
void ForEachHit(Node& node, const Affine& parentToWorld, Vec2 point, const Visit& visit) {
    if (!node.IsActiveInHierarchy()) return;
    const Affine toWorld = parentToWorld * node.LocalToParent();
    // A node scaled to nothing has no inverse; neither it nor its children can be hit.
    if (!toWorld.IsInvertible()) return;
    // A node of size (0, 0) is not hit itself, but its children are still tried unless it clips. A
    // clipping node shuts out its whole subtree for points outside it.
    const bool isInside = node.Size() != Vec2(0) && node.LocalRect().Contains(toWorld.Inverse() * point);
    if (node.IsClipping() && !isInside) return;
    if (isInside) {
        const auto* area = node.Get<HitArea>();
        if (area && area->IsRunning()) visit(node);
    }
    for (int i = 0; i < node.ChildCount(); ++i) ForEachHit(node.Child(i), toWorld, point, visit);
}

// Climbs from the node itself through its parents, so a hit on a label inside a button finds the
// button. Null when none has the handler.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && !node->Get<Handler>()) node = node->Parent();
    return node;
}

// The hook alone decides the type of the argument, which is then converted to it. An empty handle
// calls nothing.
template <class Handler, class Argument>
void Tell(const Handle<Node>& node, void (Handler::*hook)(Argument), std::type_identity_t<Argument> argument) {
    // The handle is asked anew each time: a handler may send its own node back to the pool.
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) (handler->*hook)(argument);
    }
}

}  // namespace

Node* Input::HitCanvas(Scene& scene, Vec2 pixel) {
    Node* topmost = nullptr;
    // Each visit replaces the last, and as visits follow drawing order the one drawn on top
    // remains.
    ForEachHit(scene.Canvas(), {}, scene.UiCamera().ScreenToWorld(pixel), [&](Node& node) { topmost = &node; });
    return topmost;
}

Node* Input::HitWorld(Scene& scene, Vec2 pixel) {
    Node* nearest = nullptr;
    ForEachHit(scene.World(), {}, scene.WorldCamera().ScreenToWorld(pixel), [&](Node& node) {
        // The smallest z wins, and on a tie the node drawn later: of two at z = 0 the second is
        // taken, while one at z = 1 loses to both.
        if (!nearest || node.Position().z <= nearest->Position().z) nearest = &node;
    });
    return nearest;
}

void Input::BeginStep() {
    m_wasPressed = false;
    m_wheel = 0;
    m_keysPressed.reset();
    m_typed.clear();
}

void Input::Process(const platform::Event& event, Scene& scene) {
    using Type = platform::Event::Type;
    const auto key = static_cast<std::size_t>(event.key);
    switch (event.type) {
        case Type::PointerMove: MoveTo({event.x, event.y}, scene); break;
        case Type::PointerDown:
            MoveTo({event.x, event.y}, scene);
            // While one button is held, presses of others are ignored, and so are their releases
            // below.
            if (!m_held) Press(event.button);
            break;
        case Type::PointerUp:
            MoveTo({event.x, event.y}, scene);
            if (m_held == event.button) Release(true);
            break;
        case Type::PointerLeave:
            Hover(m_canvas, nullptr);
            Hover(m_world, nullptr);
            break;
        case Type::Wheel:
            MoveTo({event.x, event.y}, scene);
            m_wheel += event.wheel;
            Tell(NearestWith<DragHandler>(m_canvasHit.Get()), &DragHandler::OnWheel, event.wheel);
            break;
        case Type::KeyDown:
            // Repeated key-down events from a key kept down do not count as new presses.
            if (!m_keysHeld[key]) m_keysPressed[key] = true;
            m_keysHeld[key] = true;
            break;
        case Type::KeyUp: m_keysHeld[key] = false; break;
        case Type::Text: m_typed += event.character; break;
        default: break;
    }
}

void Input::Cancel() {
    // The pressed nodes hear of the release, and a drag of its end, but no click follows.
    if (m_held) Release(false);
    m_keysHeld.reset();
}

PointerEvent Input::CurrentEvent() const {
    return {.position = m_position, .button = m_held.value_or(MouseButton::Left), .clickCount = m_clickCount};
}

void Input::MoveTo(Vec2 pixel, Scene& scene) {
    const Vec2 from = m_position;
    const float stride = scene.UiCamera().ScreenSize().y * kStride;
    // On a screen 960 pixels high a stride is 20 pixels, so a held pointer that jumps 50 pixels
    // moves in 3 parts. Unheld or already dragging, it moves in one.
    const int strides = m_held && !m_isDragging ? static_cast<int>(glm::distance(from, pixel) / stride) + 1 : 1;
    for (int i = 1; i <= strides; ++i) {
        const Vec2 next = glm::mix(from, pixel, static_cast<float>(i) / static_cast<float>(strides));
        const Vec2 delta = next - std::exchange(m_position, next);
        // Done even without movement, as nodes may have changed under a still pointer.
        Track(scene);
        if (delta != Vec2(0)) Drag(delta, scene);
    }
}

void Input::Track(Scene& scene) {
    m_canvasHit = HitCanvas(scene, m_position);
    m_isOverUi = static_cast<bool>(m_canvasHit);
    Hover(m_canvas, m_canvasHit.Get());
    Hover(m_world, HitWorld(scene, m_position));
}

void Input::Hover(Contact& contact, Node* hit) {
    Node* handler = NearestWith<PointerHandler>(hit);
    // A hovered node that has gone back to its pool reads as null here, so it gets no exit call.
    if (contact.hovered == handler) return;
    Tell(std::exchange(contact.hovered, handler), &PointerHandler::OnPointerExit, CurrentEvent());
    Tell(contact.hovered, &PointerHandler::OnPointerEnter, CurrentEvent());
}

void Input::Drag(Vec2 delta, Scene& scene) {
    if (!m_dragged) return;
    PointerEvent event = CurrentEvent();
    event.delta = delta;
    if (!m_isDragging) {
        // The threshold is in canvas units: at 2 pixels to the unit, the press must travel 24
        // pixels.
        const float pixelsPerCanvasUnit = scene.UiCamera().PixelsPerUnit() * scene.Canvas().LocalScale().y;
        if (glm::distance(m_position, m_pressPosition) < kDragThreshold * pixelsPerCanvasUnit) return;
        m_isDragging = true;
        // The pressed canvas node is let go as the drag begins, so releasing later does not click
        // it: a list can be scrolled by a button in it.
        Tell(std::exchange(m_canvas.pressed, {}), &PointerHandler::OnPointerUp, event);
        Tell(m_dragged, &DragHandler::OnBeginDrag, event);
    }
    Tell(m_dragged, &DragHandler::OnDrag, event);
}

void Input::Press(MouseButton button) {
    m_held = button;
    m_pressPosition = m_position;
    // Measured from the previous press, not the first, so three quick presses on one node count 1,
    // 2, 3.
    const bool isRepeat = m_lastPressed == m_canvas.hovered.Get() && Now() - m_lastPressTime < kDoubleClickSeconds;
    m_clickCount = isRepeat ? m_clickCount + 1 : 1;
    m_lastPressed = m_canvas.pressed = m_canvas.hovered;
    m_lastPressTime = Now();
    // Only the left button is the finger; the others mean something to the canvas alone.
    if (button == MouseButton::Left) {
        m_wasPressed = true;
        m_world.pressed = m_world.hovered;
        m_dragged = NearestWith<DragHandler>(m_canvasHit.Get());
    }
    Tell(m_canvas.pressed, &PointerHandler::OnPointerDown, CurrentEvent());
    Tell(m_world.pressed, &PointerHandler::OnPointerDown, CurrentEvent());
}

void Input::Release(bool mayClick) {
    // Taken while the button is still recorded; afterwards `CurrentEvent` would report the left
    // one whatever was released.
    const PointerEvent event = CurrentEvent();
    m_held.reset();
    // Held, dragged and pressed are each cleared before the handlers they concern are called, so a
    // handler that causes a `Cancel` does not release a second time.
    const auto dragged = std::exchange(m_dragged, {});
    if (std::exchange(m_isDragging, false)) Tell(dragged, &DragHandler::OnEndDrag, event);
    // The world first: it must see the canvas as it was, not as a click on it leaves it.
    for (Contact* contact : {&m_world, &m_canvas}) {
        const auto pressed = std::exchange(contact->pressed, {});
        Tell(pressed, &PointerHandler::OnPointerUp, event);
        // A click needs the pointer still over the handler that was pressed.
        if (mayClick && pressed == contact->hovered.Get()) Tell(pressed, &PointerHandler::OnPointerClick, event);
    }
}

}  // namespace engine
