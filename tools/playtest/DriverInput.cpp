/*
 * Posts input to the game as events and finds the canvas nodes that it is aimed at. Press looks
 * for a reachable button and taps its middle; taps and drags are made of single pointer events,
 * each followed by a step. While the game is in the background, pointer and key events are dropped
 * but time still passes.
 */
#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

using EventType = platform::Event::Type;

/// Appends the active nodes in drawing order, so the topmost comes last.
void CollectActive(Node& node, std::vector<Node*>& nodes) {
    // Returns before the children, so an inactive node hides its whole subtree.
    if (!node.IsActive()) return;
    nodes.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectActive(node.Child(i), nodes);
}

std::vector<Node*> ActiveCanvasNodes() {
    std::vector<Node*> nodes;
    CollectActive(engine::CurrentScene().Canvas(), nodes);
    return nodes;
}

/// Whether the node is a working button that a tap on its middle would go to.
bool IsPressable(const Node& node) {
    const auto* button = node.Get<Button>();
    if (!button || !button->IsRunning() || !button->IsInteractable()) return false;
    const Vec2 pixel = Driver::PixelOf(node);
    // Clamping changes only a pixel off the screen: on 540 by 960, (600, 100) becomes (540, 100),
    // so that button is out of reach.
    if (pixel != glm::clamp(pixel, Vec2(0), engine::App().ScreenSize())) return false;
    // The hit may be a label inside the button, so the search climbs to the nearest node that
    // handles pointers. If that is another node, it would get the tap.
    const Node* hit = engine::Input::HitCanvas(engine::CurrentScene(), pixel);
    while (hit && !hit->Get<engine::PointerHandler>()) hit = hit->Parent();
    return hit == &node;
}

}  // namespace

Vec2 Driver::PixelOf(const Node& node) {
    // The offset from pivot to middle in the node's own units: 0 for a centred pivot, 50 for one
    // that is 0.5 less on a node 100 wide.
    const Vec2 middle = (anchor::kCenter - node.Pivot()) * node.Size();
    return engine::CurrentScene().UiCamera().WorldToScreen(node.LocalToWorld() * middle);
}

Node* Driver::Find(std::string_view name) const {
    Node* topmost = nullptr;
    for (Node* node : ActiveCanvasNodes()) {
        if (node->Name() == name) topmost = node;
    }
    return topmost;
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const Node* node : ActiveCanvasNodes()) {
        if (IsPressable(*node)) names.push_back(node->Name());
    }
    return names;
}

void Driver::Press(std::string_view name) {
    const Node* topmost = nullptr;
    for (const Node* node : ActiveCanvasNodes()) {
        // A covered or disabled button of the same name is passed over, unlike in Find.
        if (node->Name() == name && IsPressable(*node)) topmost = node;
    }
    if (!topmost) {
        throw Failure(fmt::format("no button \"{}\" can be pressed; these can: {}", name, fmt::join(Buttons(), ", ")));
    }
    TapAt(PixelOf(*topmost));
}

void Driver::Point(EventType type, Vec2 pixel) {
    if (!m_app->IsInBackground()) m_app->Post({.type = type, .x = pixel.x, .y = pixel.y});
    Frames(1);
}

void Driver::TapAt(Vec2 pixel) {
    Point(EventType::PointerDown, pixel);
    Point(EventType::PointerUp, pixel);
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    Point(EventType::PointerDown, fromPixel);
    // A single move event covers the whole way, so a drag takes three frames.
    Point(EventType::PointerMove, toPixel);
    Point(EventType::PointerUp, toPixel);
}

void Driver::Back() {
    for (const EventType type : {EventType::KeyDown, EventType::KeyUp}) {
        if (!m_app->IsInBackground()) m_app->Post({.type = type, .key = platform::Key::Escape});
    }
    Frames(1);
}

void Driver::Background() {
    // Runs no frame of its own, unlike Foreground.
    m_app->Post({.type = EventType::Background});
}

void Driver::Foreground() {
    m_app->Post({.type = EventType::Foreground});
    Frames(1);
}

void Driver::Resize(Vec2 pixels) {
    m_app->Post({.type = EventType::Resize, .x = pixels.x, .y = pixels.y});
    Frames(1);
}

}  // namespace playtest
