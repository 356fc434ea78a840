#pragma once

#include "match/pieces/Item.h"

class TweenScale;

/// A coloured piece that counts the moves down and fails the stage at zero. It ticks at five, four and three, and
/// from then on it throbs.
class TimeBombItem final : public CountedItem<TimeBombItem> {
public:
    static constexpr int TimeBombAlarmValue1 = 5;
    static constexpr int TimeBombAlarmValue2 = 3;

    void OnEnable() override;
    void OnDisable() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(const Item* item) override;
    void Brust(Action Complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;
    Item* CreateShadow() override;

    /// The moves left before it goes off.
    int TimeBombCnt() const { return m_Value; }
    void TimeBombCnt(int value);
    void SwitchingApply();

    // Set by the template

    Text* m_Text = nullptr;
    bool m_TextColor = true;             ///< The counter has the piece's colour.
    TweenScale* m_TweenScale = nullptr;  ///< The throb.
    ParticleSystem* m_Light = nullptr;

private:
    void Tick();
    void StopTick();

    int m_Value = 0;
    bool m_Firstset = true;  ///< The next change of the counter is silent.
    Tween m_Seq;             ///< The swelling of a tick.
};
