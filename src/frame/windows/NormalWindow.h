#pragma once

#include "frame/windows/BaseWindow.h"

/// A window that can only be closed.
class NormalWindow final : public BackBaseWindow {
public:
    void ExitClick() { Close(); }

    void OnInit() override {}
    void BackButtonClick() override { Close(); }
};
