#pragma once

#include "scenes/Look.h"

class ButtonAniManager;

namespace look {

/// How a lively button moves. It all plays on the button's face, so that the rectangle that takes the taps, and what
/// is laid out by it, stays where it is.
struct ButtonMotion {
    /// Seconds from the first showing to the pop, such as while the window opens; below 0 for no pop.
    float popDelay = -1;
    /// Whether it has the idle from the start, without a pop.
    bool idles = false;
    /// Whether it wiggles whenever it is shown.
    bool wiggles = false;
};

/// Gives the button an animator with the clips that its new `ButtonAniManager` chooses, all keyed on the button's
/// child "Face", which holds what the button shows:
///
/// - "Button", the idle: a soft pulse, over and over;
/// - "Button_Special", the idle of `special_ani`: a beat of rest and a livelier pulse, between which `ScaleAni` swaps;
/// - "Button_Display": a wiggle, then the idle;
/// - "Button_press": a squash;
/// - "Button_Pop": a pop-in with an overshoot, which the parameter `ButtonAniManager::kPop` starts.
///
/// The first state, "Still", leaves the face at rest until the flags ask for one of those.
ButtonAniManager& AddButtonMotion(Button& button, ButtonMotion motion = {});

}  // namespace look
