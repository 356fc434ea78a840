/*
 * Runs a label from the balance before a gain to the balance after it, a step a frame. The count
 * lives in members, so a second call replaces the figures that a running one works with.
 */
#include "screens/map/CoinCountUp.h"

#include "engine/text/Text.h"
#include "frame/Numbers.h"
#include "frame/save/PlayerAssetManager.h"
#include "frame/sound/SoundManager.h"

namespace {

int StepFor(int gain) {
    if (gain < 100) return 20;
    if (gain < 500) return 50;
    if (gain <= 5000) return 200;
    if (gain < 50000) return 1000;
    if (gain < 500000) return 10000;
    return 50000;
}

}  // namespace

Routine CoinCountUp::CO_CoinAni(Text* label, int gain, float fontSize, float restingFontSize) {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    m_nowCoin = SaturatingAdd(assets.GetCoin(), -std::int64_t{gain});
    m_addCoin = gain;
    m_moveGab = StepFor(gain);
    label->SetFontSize(fontSize);
    SoundManager::Instance()->PlayEffect("coin");

    while (m_addCoin > 0) {
        m_addCoin -= m_moveGab;
        m_nowCoin = SaturatingAdd(m_nowCoin, m_moveGab);
        label->SetText(std::to_string(m_nowCoin));
        co_await NextFrame();
    }
    co_await NextFrame();
    // The last step may overshoot: 120 goes by 50 to 150, so the real balance is written at the
    // end.
    label->SetText(assets.GetCoinSting());
    label->SetFontSize(restingFontSize);
}
