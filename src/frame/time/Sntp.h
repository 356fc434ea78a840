#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Clock.h"

/// The client's side of the simple network time protocol.
namespace sntp {

inline constexpr std::chrono::milliseconds kTimeout{3000};

/// The transmit time of a server's answer. Nothing unless the answer has 48 bytes, is a server's reply, has a stratum
/// above 0 and carries a time-stamp.
std::optional<platform::UtcTime> ReadAnswer(std::span<const std::uint8_t> answer);

/// Asks once and blocks until the answer or the time-out. Nothing on any failure.
std::optional<platform::UtcTime> AskServer(const std::string& host, std::uint16_t port);

/// The low four bytes in reverse order.
std::uint32_t SwapEndianness(std::uint64_t x);

}  // namespace sntp
