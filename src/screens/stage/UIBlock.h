#pragma once

#include "frame/Engine.h"

/// A dim in two parts that leaves the rows of the board bright and free to tap.
class UIBlock final : public Component {
public:
    Image* Top_spr = nullptr;
    Image* Bottom_spr = nullptr;

    void OnEnable() override { Fit(); }
    /// The board moves when the window is resized.
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();
};
