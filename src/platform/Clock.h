#pragma once

#include <chrono>

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's wall clock and time zone.
class Clock {
public:
    virtual ~Clock() = default;

    virtual UtcTime Now() const = 0;
    /// What is added to UTC to give local time, at that moment.
    virtual std::chrono::seconds LocalOffset(UtcTime at) const = 0;
};

/// The operating system's clock and zone.
class SystemClock final : public Clock {
public:
    UtcTime Now() const override;
    std::chrono::seconds LocalOffset(UtcTime at) const override;
};

/// A clock that moves only when told to, in a zone with a fixed offset.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UtcTime now = {}, std::chrono::seconds localOffset = {})
        : m_now(now), m_localOffset(localOffset) {}

    UtcTime Now() const override { return std::chrono::floor<std::chrono::milliseconds>(m_now); }
    std::chrono::seconds LocalOffset(UtcTime) const override { return m_localOffset; }

    void Set(UtcTime now) { m_now = now; }
    void SetLocalOffset(std::chrono::seconds offset) { m_localOffset = offset; }
    /// Parts of a millisecond add up, so that sixty steps of 1/60 s make a second.
    void Advance(std::chrono::duration<double> span) { m_now += std::chrono::ceil<std::chrono::nanoseconds>(span); }

private:
    std::chrono::sys_time<std::chrono::nanoseconds> m_now;
    std::chrono::seconds m_localOffset;
};

}  // namespace platform
