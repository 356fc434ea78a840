/*
 * Exchanges datagrams with local peers to check whose answer counts and what a closed port gives.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/Udp.h"
#include "support/UdpPeer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

TEST(Udp, TakesTheAnswerOfThePeerAskedAndNotOfAQuickerStranger) {
    const UdpPeer server, stranger;
    const std::jthread answering([&] {
        const UdpPeer::Datagram request = server.Receive();
        // The stranger answers first, so taking whatever arrives first would return the sixes.
        stranger.Send(request.sender, {6, 6, 6});
        server.Send(request.sender, {request.bytes.at(0), 2});
    });
    EXPECT_EQ(ExchangeDatagram("localhost", server.Port(), Bytes{1}, 60s), (Bytes{1, 2}));
}

TEST(Udp, AClosedPortGivesNothing) {
    // The temporary peer is gone after this statement, leaving a port where nobody should be
    // listening.
    const std::uint16_t port = UdpPeer().Port();
    EXPECT_EQ(ExchangeDatagram("127.0.0.1", port, Bytes{1}, 1s), std::nullopt);
}

}  // namespace
}  // namespace platform
