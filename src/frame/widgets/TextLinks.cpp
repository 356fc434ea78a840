/*
 * Takes the tap from the screen into the node's local space and opens the text's link there, if
 * there is one.
 */
#include "frame/widgets/TextLinks.h"

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/text/Text.h"

void TextLinks::OnPointerClick(const engine::PointerEvent& event) {
    Node& node = GetNode();
    const Vec2 point = node.WorldToLocal(node.GetScene().UiCamera().ScreenToWorld(event.position));
    const std::string link = node.Get<Text>()->LinkAt(point);
    if (!link.empty()) engine::App().OpenLink(link);
}
