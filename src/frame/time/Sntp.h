#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Clock.h"

/// The client's side of the simple network time protocol.
namespace sntp {

inline constexpr std::chrono::milliseconds kTimeout{3000};
inline constexpr std::size_t kPacketSize = 48;

using Packet = std::array<std::uint8_t, kPacketSize>;

/// A client's request, version 3, that carries `stamp` as its transmit time-stamp. A server sends it back as the
/// origin time-stamp of its reply.
Packet Request(std::uint64_t stamp);

/// The transmit time of a server's reply to `request`. Nothing unless the reply has at least 48 bytes, of which only
/// the first 48 are read (what follows is extensions, or a key and digest), is a server's reply, carries the transmit
/// time-stamp of `request` as its origin, comes from a clock that is set (leap indicator other than 3) and
/// synchronised (stratum 1 to 15), and carries a time-stamp.
std::optional<platform::UtcTime> ReadAnswer(std::span<const std::uint8_t> request,
                                            std::span<const std::uint8_t> answer);

/// Asks once and blocks until the answer or the time-out. Nothing on any failure.
std::optional<platform::UtcTime> AskServer(const std::string& host, std::uint16_t port);

/// The low four bytes in reverse order.
std::uint32_t SwapEndianness(std::uint64_t x);

}  // namespace sntp
