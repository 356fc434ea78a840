#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A component that draws in a colour, which tweens and animators can change. It is drawn while it runs.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// An additive graphic adds its light to what lies behind it.
    bool IsAdditive() const { return m_isAdditive; }
    void SetAdditive(bool additive) { m_isAdditive = additive; }

private:
    Color m_color;
    bool m_isAdditive = false;
};

}  // namespace engine
