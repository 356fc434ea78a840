#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Sends one datagram to the host's first IPv4 address and gives the first one that comes back from that address and
/// port; those of any other sender are dropped. Nothing on any failure. Finding the address and waiting for the answer
/// each block for at most `timeout`.
std::optional<std::vector<std::uint8_t>> ExchangeDatagram(const std::string& host, std::uint16_t port,
                                                          std::span<const std::uint8_t> request,
                                                          std::chrono::milliseconds timeout);

}  // namespace platform
