#include "scenes/ButtonMotion.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "frame/widgets/ButtonAniManager.h"

namespace look {
namespace {

Node& FaceOf(const Node& button) {
    for (int i = 0; i < button.ChildCount(); ++i) {
        if (button.Child(i).Name() == "Face") return button.Child(i);
    }
    throw std::runtime_error("The button " + button.Name() + " has no face to move");
}

}  // namespace

ButtonAniManager& AddButtonMotion(Button& button, ButtonMotion motion) {
    using Scales = engine::Keys<engine::Scaling>;
    // Up by a little over four percent and back, in 1.6 s.
    const Scales breath{{0, 1}, {0.8f, 1.045f}, {1.6f, 1}};
    // The special idle's pulse, after its rest.
    constexpr float kRest = 0.7f;
    const Scales beat{{0, 1}, {0.22f, 1.09f, Ease::OutQuad}, {0.6f, 1}};
    // Wider and lower, then narrower and taller, then at rest.
    const Scales squash{{0, 1}, {0.07f, {1.1f, 0.9f}, Ease::OutQuad}, {0.17f, {0.95f, 1.05f}}, {0.3f, 1}};
    // Degrees, after a wait for whatever shows the button to settle.
    const engine::Keys<float> wiggle{{0, 0}, {0.3f, 0}, {0.4f, -5}, {0.52f, 4}, {0.64f, -2}, {0.76f, 0}};
    // From small and clear, past full size and back.
    const float delay = std::max(motion.popDelay, 0.f);
    const Scales pop{
        {0, 0.3f}, {delay, 0.3f}, {delay + 0.22f, 1.1f, Ease::OutQuad}, {delay + 0.34f, 0.97f}, {delay + 0.44f, 1}};

    Node& node = button.GetNode();
    Node& face = FaceOf(node);
    // Before the manager, so that on being shown the animator has begun again by the time the manager picks a state.
    auto& animator = node.Add<Animator>();
    auto& manager = node.Add<ButtonAniManager>();
    auto& scaling = node.Add<ScaleAni>();
    manager.default_ani = motion.idles;
    manager.button_pop = motion.popDelay >= 0;
    manager.button_diplay = motion.wiggles;

    animator.AddState({.name = "Still"})
        .AddState({.name = "Button", .loops = true, .tracks = {{.node = &face, .scale = breath}}})
        .AddState({.name = "Button_Special",
                   .tracks = {{.node = &face, .scale = {{0, 1}, {kRest, 1}}}},
                   .events = {{kRest, [&scaling] { scaling.ScaleAnichk(); }}}})
        .AddState({.name = "Button_Scale",
                   .tracks = {{.node = &face, .scale = beat}},
                   .events = {{beat.back().time, [&scaling] { scaling.Scaleidlechk(); }}}})
        .AddState({.name = "Button_Display",
                   .tracks = {{.node = &face, .rotation = wiggle}},
                   .events = {{wiggle.back().time, [&manager] { manager.ButtonDisplayEnd(); }}},
                   .next = "Button"})
        .AddState({.name = "Button_press", .tracks = {{.node = &face, .scale = squash}}})
        .AddState({.name = "Button_Pop",
                   .tracks = {{.node = &face, .scale = pop, .opacity = {{0, 0}, {delay, 0}, {delay + 0.1f, 1}}}},
                   .events = {{pop.back().time, [&manager] { manager.EndButtonPop(); }}}})
        .AddTransition({.to = "Button_Pop", .when = ButtonAniManager::kPop})
        .AddTransition({.from = "Button_Special", .to = "Button_Scale", .when = ScaleAni::kScaling})
        .AddTransition({.from = "Button_Scale", .to = "Button_Special", .when = ScaleAni::kScaling, .is = false});
    return manager;
}

}  // namespace look
