#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "platform/Event.h"

namespace engine {

using platform::Key;
using platform::MouseButton;

struct PointerEvent {
    Vec2 position{0};  ///< Pixels from the top left.
    Vec2 delta{0};     ///< Drags: pixels moved since the last event.
    MouseButton button = MouseButton::Left;
    int clickCount = 1;  ///< 2 for the second of two quick presses on one handler, and so on.
};

/// Makes its node's rectangle something the pointer can hit. On the canvas the topmost one takes the pointer and hides
/// it from the rest of the canvas; in the world it is a collider, and the nearest one is told, under the canvas or not.
class HitArea final : public Component {};

/// For components that want the pointer events of a hit area on their node or below it. All running handlers on the
/// nearest node that has any are told.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the handler that was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on the same handler, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// For canvas components that take drags of the left button, and the wheel, from everything on their node or below it.
/// When a drag begins, the handler that was pressed is released without a click.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches, positive away from the user.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// The pointer and the keys: sends their events to the scene's handlers and answers what happened in this step.
/// The scene is searched only when an event arrives.
class Input {
public:
    /// Forgets what happened in the last step.
    void BeginStep();
    void Process(const platform::Event& event, Scene& scene);
    /// Lets go of whatever is held, without a click: the window will not be told when the player does.
    void Cancel();

    Vec2 PointerPosition() const { return m_position; }
    bool IsPointerHeld(MouseButton button = MouseButton::Left) const { return m_held == button; }
    bool WasPointerPressed() const { return m_wasPressed; }
    /// Whether a hit area of the canvas was under the pointer at its last event.
    bool IsPointerOverUi() const { return m_isOverUi; }
    /// The notches turned in this step.
    float Wheel() const { return m_wheel; }

    bool IsKeyHeld(Key key) const { return m_keysHeld[static_cast<int>(key)]; }
    bool WasKeyPressed(Key key) const { return m_keysPressed[static_cast<int>(key)]; }
    /// The characters typed in this step.
    const std::string& TypedText() const { return m_typed; }

    /// The node whose hit area is topmost on the canvas at that pixel; null when there is none.
    static Node* HitCanvas(Scene& scene, Vec2 pixel);
    /// The node whose hit area is nearest in the world at that pixel; null when there is none.
    static Node* HitWorld(Scene& scene, Vec2 pixel);

private:
    /// The handlers under the pointer and under its press, in the canvas or in the world.
    struct Contact {
        Handle<Node> hovered;
        Handle<Node> pressed;
    };

    void MoveTo(Vec2 pixel, Scene& scene);
    void Track(Scene& scene);
    void Hover(Contact& contact, Node* hit);
    void Drag(Vec2 delta, Scene& scene);
    void Press(MouseButton button);
    void Release(bool mayClick);
    PointerEvent CurrentEvent() const;

    Vec2 m_position{0};
    std::optional<MouseButton> m_held;
    bool m_wasPressed = false;
    bool m_isOverUi = false;
    float m_wheel = 0;

    Contact m_canvas;
    Contact m_world;
    Handle<Node> m_canvasHit;
    Handle<Node> m_dragged;  ///< The drag handler under the press, whether or not the drag has begun.
    bool m_isDragging = false;
    Vec2 m_pressPosition{0};
    Handle<Node> m_lastPressed;
    double m_lastPressTime = 0;
    int m_clickCount = 0;

    std::bitset<32> m_keysHeld;
    std::bitset<32> m_keysPressed;
    std::string m_typed;
};

/// The running application's input.
Input& GetInput();

}  // namespace engine
