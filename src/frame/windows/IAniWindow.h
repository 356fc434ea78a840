#pragma once

#include "engine/Signal.h"

/// A closing animation, as a component beside the window's own. The window is hidden when it reports its end.
class IAniWindow {
public:
    /// Raised at the end of the animation; its handlers are then dropped.
    engine::Signal<> EndAniCall;

    virtual void CloseAni() = 0;

protected:
    ~IAniWindow() = default;
};
