#include "frame/time/Sntp.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>

#include "platform/Udp.h"

namespace sntp {
namespace {

using namespace std::chrono;

constexpr std::uint8_t kClientRequest = 0x1B;  ///< No leap second, version 3, client mode.
constexpr std::uint8_t kModeMask = 0x07;
constexpr std::uint8_t kServerMode = 4;
constexpr int kLeapShift = 6;
constexpr std::uint8_t kClockNotSet = 3;  ///< The leap indicator of a server whose clock is not set.
constexpr std::size_t kStratumAt = 1;
constexpr std::uint8_t kUnsynchronised = 16;  ///< This stratum and those above it.
constexpr std::size_t kStampSize = 8;
constexpr std::size_t kOriginAt = 24;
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

Packet Request(std::uint64_t stamp) {
    Packet request{kClientRequest};
    for (std::size_t byte = 0; byte < kStampSize; ++byte) {
        request[kTransmitSecondsAt + byte] = static_cast<std::uint8_t>(stamp >> (8 * (kStampSize - 1 - byte)));
    }
    return request;
}

std::optional<platform::UtcTime> ReadAnswer(std::span<const std::uint8_t> request,
                                            std::span<const std::uint8_t> answer) {
    if (request.size() != kPacketSize || answer.size() < kPacketSize) return std::nullopt;
    answer = answer.first(kPacketSize);
    const int leap = answer[0] >> kLeapShift;
    const int stratum = answer[kStratumAt];
    // Anyone can send a datagram from the server's address; only the server has seen our request.
    const bool isOurs =
        std::ranges::equal(answer.subspan(kOriginAt, kStampSize), request.subspan(kTransmitSecondsAt, kStampSize));
    if ((answer[0] & kModeMask) != kServerMode || leap == kClockNotSet || stratum == 0 || stratum >= kUnsynchronised ||
        !isOurs) {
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
    // The transmit time-stamp is drawn at random: the reply must carry it back, and a stranger cannot guess it. Our
    // clock's time would tell the server nothing that it needs. A stamp of 0 would match a reply that carries none.
    std::random_device device;
    const std::uint64_t stamp = std::uint64_t{device()} << 32 | device();
    const Packet request = Request(stamp != 0 ? stamp : 1);
    const auto answer = platform::ExchangeDatagram(host, port, request, kTimeout);
    return answer ? ReadAnswer(request, *answer) : std::nullopt;
}

std::uint32_t SwapEndianness(std::uint64_t x) {
    return (x & 0xFF) << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | (x >> 24 & 0xFF);
}

}  // namespace sntp
