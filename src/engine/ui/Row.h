#pragma once

#include "engine/Component.h"

namespace engine {

/// Keeps its node's active children side by side, centred on it: for a line of things of which only some are shown.
class Row final : public Component {
public:
    /// `pitch` is the distance between the middles of two neighbours. It shrinks when the node has a width and the
    /// children would not fit into it.
    explicit Row(float pitch) : m_pitch(pitch) {}

    /// Happens by itself late in every step; call it to have the places at once.
    void Arrange();
    void OnLateUpdate() override { Arrange(); }

private:
    float m_pitch;
};

}  // namespace engine
