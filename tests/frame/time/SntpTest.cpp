/*
 * Tests the SNTP client at three depths: ReadAnswer on bytes built in memory, AskServer against a
 * UDP peer on the loopback address, and TimeManager against a real chronyd process. Answer()
 * builds a well-formed reply, and the loopback tests alter single parts of it to find what the
 * client accepts. An empty result means that no time was obtained, whatever the cause.
 */
#include <algorithm>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "frame/time/Sntp.h"
#include "frame/time/TimeManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "support/UdpPeer.h"

namespace {

using namespace std::chrono;
using Bytes = std::vector<std::uint8_t>;

/// A request with the stamp of a test.
const sntp::Packet kRequest = sntp::Request(0x0123'4567'89AB'CDEF);

/// A server's reply to the request, from a synchronised clock at stratum 2.
Bytes Answer(std::uint32_t whole, std::uint32_t fraction, std::span<const std::uint8_t> request = kRequest) {
    // 0x1C is 00 011 100 in bits: no leap warning, version 3, mode 4 for a server. The second byte
    // is the stratum.
    Bytes answer{0x1C, 2};
    answer.resize(24);
    // The request's transmit stamp, bytes 40 to 47, returns as the origin stamp in bytes 24 to 31.
    // This is how a client can tell that a reply belongs to its own request.
    answer.insert(answer.end(), request.begin() + 40, request.end());
    answer.resize(40);
    for (const std::uint32_t word : {whole, fraction}) {
        // Network byte order, so the highest byte goes first.
        for (const int shift : {24, 16, 8, 0}) answer.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    return answer;
}

TEST(Sntp, ReadsTheTransmitTimeOnBothSidesOfTheWrap) {
    // The 32-bit count of seconds since 1900 overflows at this moment and starts again from 0.
    const platform::UtcTime wrap = sys_days(2036y / February / 7) + 6h + 28min + 16s;
    // The fraction counts in units of 2^-32 s, so 2^31 of them are half a second.
    EXPECT_EQ(sntp::ReadAnswer(kRequest, Answer(3'913'056'000, 2'147'483'648)), sys_days(2024y / January / 1) + 500ms);
    // The largest fraction is cut to 999 ms; rounding it up would give the wrap itself.
    EXPECT_EQ(sntp::ReadAnswer(kRequest, Answer(0xFFFFFFFF, 0xFFFFFFFF)), wrap - 1ms);
    EXPECT_EQ(sntp::ReadAnswer(kRequest, Answer(5, 0)), wrap + 5s);
}

/// A server on a loopback port that answers the next request with a good reply, spoilt as told.
class SntpServerTest : public testing::Test {
protected:
    using Spoil = void (*)(Bytes&);

    std::optional<platform::UtcTime> Ask(Spoil spoil) {
        // The reply has to echo the stamp of the request actually received, which differs from
        // kRequest. The thread is joined when Ask returns, so the captured references stay valid
        // while it runs.
        const std::jthread answering([&] {
            const UdpPeer::Datagram request = server.Receive();
            Bytes answer = Answer(kWhole, 0, request.bytes);
            spoil(answer);
            server.Send(request.sender, answer);
        });
        return sntp::AskServer("127.0.0.1", server.Port());
    }

    static constexpr std::uint32_t kWhole = 3'913'056'000;
    const UdpPeer server;
};

TEST_F(SntpServerTest, BadAnswersGiveNoTime) {
    // In the first byte the low three bits are the mode: 0x1B gives 3, a client, and 0x1D gives 5,
    // a broadcast. 0xDC has both top bits set, which marks an unsynchronised clock. Byte 31 is the
    // last of the origin stamp, so a single wrong bit there must be noticed.
    const std::pair<const char*, Spoil> faults[] = {
        {"empty", [](Bytes& answer) { answer.clear(); }},
        {"short", [](Bytes& answer) { answer.pop_back(); }},
        {"from a client", [](Bytes& answer) { answer[0] = 0x1B; }},
        {"a broadcast", [](Bytes& answer) { answer[0] = 0x1D; }},
        {"stratum 0", [](Bytes& answer) { answer[1] = 0; }},
        {"stratum 16", [](Bytes& answer) { answer[1] = 16; }},
        {"stratum 255", [](Bytes& answer) { answer[1] = 255; }},
        {"clock not set", [](Bytes& answer) { answer[0] = 0xDC; }},
        {"no origin", [](Bytes& answer) { std::fill_n(answer.begin() + 24, 8, 0); }},
        {"another origin", [](Bytes& answer) { answer[31] ^= 1; }},
        {"no time-stamp", [](Bytes& answer) { std::fill_n(answer.begin() + 40, 8, 0); }},
    };
    // An untouched reply must succeed first; otherwise the refusals below could come from a broken
    // exchange.
    ASSERT_TRUE(Ask([](Bytes&) {}));
    for (const auto& [name, spoil] : faults) EXPECT_FALSE(Ask(spoil)) << name;
}

TEST_F(SntpServerTest, AGoodAnswerIsReadFromItsFirst48Bytes) {
    // 0x5C differs from the plain 0x1C only in the leap bits, now 01. The longer replies add 20
    // and 36 bytes after the 48 of the header.
    const std::pair<const char*, Spoil> answers[] = {
        {"plain", [](Bytes&) {}},
        {"a leap second to come", [](Bytes& answer) { answer[0] = 0x5C; }},
        {"stratum 15", [](Bytes& answer) { answer[1] = 15; }},
        {"with a key and digest", [](Bytes& answer) { answer.resize(68, 0xA5); }},
        {"with an extension", [](Bytes& answer) { answer.resize(48 + 16 + 20, 0x5A); }},
    };
    for (const auto& [name, spoil] : answers) {
        EXPECT_EQ(Ask(spoil), sys_days(2024y / January / 1)) << name;
    }
}

TEST(Sntp, ASilentPortIsAskedAndGivesNoTimeAfterThreeSeconds) {
    // The peer holds the port open without answering, so the client has to wait for its time
    // limit. The request stays queued in the socket and is read afterwards.
    const UdpPeer silent;
    const auto start = steady_clock::now();
    EXPECT_FALSE(sntp::AskServer("127.0.0.1", silent.Port()));
    EXPECT_GE(steady_clock::now() - start, 3s);

    // A client's request, version 3, with nothing but its transmit time-stamp.
    const Bytes request = silent.Receive().bytes;
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.begin() + 40, [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_FALSE(std::all_of(request.begin() + 40, request.end(), [](std::uint8_t byte) { return byte == 0; }));
}

TEST(Sntp, TheGameGetsTheTimeFromTheRealServerThatTheSettingsName) {
    // Declared before the server process and so destroyed after it, which keeps the configuration
    // and pid file in place while the server object exists.
    const TempDir temp;
    // The temporary peer finds a free port and releases it at the end of this statement, so that
    // chronyd can bind it.
    const std::uint16_t port = UdpPeer().Port();
    // With "local stratum 8" chronyd serves its own clock without any source above it. The command
    // port and socket are turned off, as they are not needed here.
    platform::WriteFileWhole(temp / "chrony.conf",
                             fmt::format("port {}\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                                         "cmdport 0\nbindcmdaddress /\npidfile {}\n",
                                         port, (temp / "pid").string()));
    // -x leaves the machine's clock alone; -U and -u let it run as whoever runs the tests.
    const ChildProcess server("/usr/sbin/chronyd -4 -x -d -L 2 -U -u \"$(id -un)\" -f " +
                              (temp / "chrony.conf").string());

    platform::Settings settings;
    settings.Set("timeServer.host", "127.0.0.1");
    settings.Set("timeServer.port", static_cast<double>(port));
    platform::Preferences preferences;
    const platform::SystemClock clock;
    const engine::Application app({settings, preferences, clock, platform::ExecutableFolder() / "resources"});

    const DateTime before = DateTime::Utc(clock.Now());
    std::optional<DateTime> time;
    // The server may not be listening yet, so the question is repeated until a time comes back.
    ASSERT_TRUE(Eventually([&] { return (time = TimeManager::GetNetworkTime()).has_value(); }));
    // A second of slack on either side allows for cut fractions and for the time spent on the
    // exchange.
    EXPECT_GE(*time, before - 1s);
    EXPECT_LE(*time, DateTime::Utc(clock.Now()) + 1s);
}

}  // namespace
