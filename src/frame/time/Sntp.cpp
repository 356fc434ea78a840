#include "frame/time/Sntp.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/Udp.h"

namespace sntp {
namespace {

using namespace std::chrono;

constexpr std::size_t kPacketSize = 48;
constexpr std::uint8_t kClientRequest = 0x1B;  ///< No leap second, version 3, client mode.
constexpr std::uint8_t kModeMask = 0x07;
constexpr std::uint8_t kServerMode = 4;
constexpr std::size_t kStratumAt = 1;
constexpr std::size_t kTransmitSecondsAt = 40;
constexpr std::size_t kTransmitFractionAt = 44;

constexpr sys_days kEpoch = 1900y / January / 1;
constexpr std::uint64_t kSecondsInEra = std::uint64_t{1} << 32;

std::uint64_t BigEndianAt(std::span<const std::uint8_t> packet, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, &packet[offset], sizeof value);
    return std::endian::native == std::endian::little ? SwapEndianness(value) : value;
}

}  // namespace

std::optional<platform::UtcTime> ReadAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() != kPacketSize || (answer[0] & kModeMask) != kServerMode || answer[kStratumAt] == 0) {
        return std::nullopt;
    }
    std::uint64_t whole = BigEndianAt(answer, kTransmitSecondsAt);
    const std::uint64_t fraction = BigEndianAt(answer, kTransmitFractionAt);
    if (whole == 0 && fraction == 0) return std::nullopt;

    // The seconds wrap in February 2036. A count that would lie before 1968 has wrapped.
    if (whole < kSecondsInEra / 2) whole += kSecondsInEra;
    return kEpoch + milliseconds(whole * 1000 + (fraction * 1000 >> 32));
}

std::optional<platform::UtcTime> AskServer(const std::string& host, std::uint16_t port) {
    const std::array<std::uint8_t, kPacketSize> request{kClientRequest};
    const auto answer = platform::ExchangeDatagram(host, port, request, kTimeout);
    return answer ? ReadAnswer(*answer) : std::nullopt;
}

std::uint32_t SwapEndianness(std::uint64_t x) {
    return (x & 0xFF) << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | (x >> 24 & 0xFF);
}

}  // namespace sntp
