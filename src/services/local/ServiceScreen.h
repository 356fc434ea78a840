#pragma once

#include "frame/Engine.h"

/// A screen that belongs to an outside service, such as a full-screen ad. It lies over the game and its windows, and
/// takes the pointer and the back key from them until it is dismissed.
class ServiceScreen final : public Component {
public:
    Action onDismissed;

    /// Null when none is open.
    static ServiceScreen* Topmost();
    /// Destroys the screen.
    void Dismiss();

    void OnEnable() override;
    void OnDisable() override;
};
