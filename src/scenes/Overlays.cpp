/*
 * Builds the two overlays under the canvas and wires their nodes into the `Loading` and `Toast`
 * components. In both, the component sits on a node that stays active, while the part it shows
 * starts inactive.
 */
#include "scenes/Overlays.h"

#include "engine/animation/Animator.h"
#include "frame/Loading.h"
#include "frame/Toast.h"
#include "frame/widgets/Motion.h"
#include "scenes/Look.h"

namespace {

void AddLoading(Node& canvas) {
    Node& node = canvas.AddChild("Loading").Stretch();
    auto& loading = node.Add<Loading>();
    loading.root = &look::Dim(node).GetNode().SetActive(false);

    Node& plate = look::Picture(*loading.root, "Plate", "panel_dark", Vec2(0), {260, 220}).GetNode();
    loading.loading1 = &look::Picture(plate, "Spinner", "spinner", {0, 28}).GetNode();
    loading.loading1->Add<Rotate>(-360);
    look::Label(plate, "Caption", 1026, look::kNotice, {0, -62}, {220, 44});
}

void AddToast(Node& canvas) {
    // Offsets from the top edge to the panel's middle. Half its height is 75, so at 90 its lower
    // edge is 15 above the canvas, and at -90 its upper edge is 15 below the top.
    constexpr Vec2 kHidden(0, 90);
    constexpr Vec2 kShown(0, -90);

    Node& node = canvas.AddChild("Toasts").Stretch();
    Node& panel = look::Panel(node, "Toast", Vec2(0), {600, 150}).Anchor(anchor::kTop, kHidden).SetActive(false);
    look::Picture(panel, "Icon", "app_icon", {-225, 2}, Vec2(92));
    // Arrives at 0.4, rests until 5 and is out at 5.3, back where the next run starts.
    panel.Add<Animator>().AddState(
        {.name = "Show",
         .tracks = {
             {.position = {{0, kHidden}, {0.4f, kShown, Ease::OutBack}, {5, kShown}, {5.3f, kHidden, Ease::InBack}}}}});

    auto& toast = node.Add<Toast>();
    toast.m_panel = &panel;
    toast.m_title = &look::Label(panel, "Heading", "", {.size = 30, .color = look::kInk}, {52, 32}, {440, 40});
    toast.m_message = &look::Label(panel, "Message", "", look::kCaption, {52, -18}, {440, 58});
    for (Text* text : {toast.m_title, toast.m_message}) text->SetAlignment(anchor::kLeft);
}

}  // namespace

void AddOverlays(Node& canvas) {
    AddLoading(canvas);
    AddToast(canvas);
}
