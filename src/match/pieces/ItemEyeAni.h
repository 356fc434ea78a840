#pragma once

#include <vector>

#include "frame/Engine.h"

/// Makes a piece blink, at random intervals.
class ItemEyeAni final : public Component {
public:
    /// Shows the eyes of that colour index, open or closed by chance.
    void SetColor(int idx);
    /// Takes the eyes away until the next `SetColor`.
    void Hide();

    void OnEnable() override;
    void OnDisable() override { m_blinking.Stop(); }

    float m_openMinTime = 1;  ///< Seconds until closed eyes open.
    float m_openMaxTime = 3;
    float m_closeMinTime = 3;  ///< Seconds until open eyes close.
    float m_closeMaxTime = 5;
    SpriteRenderer* m_open = nullptr;  ///< Each on a node of its own.
    SpriteRenderer* m_close = nullptr;
    std::vector<const Sprite*> m_openSprite;  ///< By colour index.
    std::vector<const Sprite*> m_closeSprite;

private:
    void ShowOpen(bool open);
    void StartBlinking();
    Routine Co_Blink();

    engine::RoutineHandle m_blinking;
};
