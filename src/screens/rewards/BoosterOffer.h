#pragma once

#include <functional>

#include "frame/Engine.h"

/// The boosters that a screen's chests hold. They are drawn when a chest is first offered and kept until it is
/// received.
class BoosterOffer {
public:
    /// Opens a chest of two different boosters. The stars are paid on receipt, and then `onPaid` runs.
    void OpenStarExchange(Action onPaid = {});
    /// Opens a chest of coins and one booster. `onReceived` is told how many coins were granted.
    void OpenGift(int coins, std::function<void(int)> onReceived);

private:
    static constexpr int kNotDrawn = -1;

    void Forget() { m_exchangesItme0 = m_exchangesItme1 = kNotDrawn; }

    int m_exchangesItme0 = kNotDrawn;
    int m_exchangesItme1 = kNotDrawn;
};
