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

Bytes Answer(std::uint32_t whole, std::uint32_t fraction) {
    Bytes answer{0x1C, 2};
    answer.resize(40);
    for (const std::uint32_t word : {whole, fraction}) {
        for (const int shift : {24, 16, 8, 0}) answer.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    return answer;
}

TEST(Sntp, ReadsTheTransmitTimeOnBothSidesOfTheWrap) {
    const platform::UtcTime wrap = sys_days(2036y / February / 7) + 6h + 28min + 16s;
    EXPECT_EQ(sntp::ReadAnswer(Answer(3'913'056'000, 2'147'483'648)), sys_days(2024y / January / 1) + 500ms);
    EXPECT_EQ(sntp::ReadAnswer(Answer(0xFFFFFFFF, 0xFFFFFFFF)), wrap - 1ms);
    EXPECT_EQ(sntp::ReadAnswer(Answer(5, 0)), wrap + 5s);
}

TEST(Sntp, BadAnswersGiveNoTime) {
    const std::pair<const char*, void (*)(Bytes&)> faults[] = {
        {"empty", [](Bytes& answer) { answer.clear(); }},
        {"short", [](Bytes& answer) { answer.pop_back(); }},
        {"long", [](Bytes& answer) { answer.push_back(0); }},
        {"from a client", [](Bytes& answer) { answer[0] = 0x1B; }},
        {"a broadcast", [](Bytes& answer) { answer[0] = 0x1D; }},
        {"stratum 0", [](Bytes& answer) { answer[1] = 0; }},
        {"no time-stamp", [](Bytes& answer) { answer = Answer(0, 0); }},
    };
    const UdpPeer server;
    const auto ask = [&](const Bytes& answer) {
        const std::jthread answering([&] { server.Send(server.Receive().sender, answer); });
        return sntp::AskServer("127.0.0.1", server.Port());
    };
    const Bytes good = Answer(3'913'056'000, 0);
    ASSERT_TRUE(ask(good));
    for (const auto& [name, spoil] : faults) {
        Bytes answer = good;
        spoil(answer);
        EXPECT_FALSE(ask(answer)) << name;
    }
}

TEST(Sntp, ASilentPortIsAskedAndGivesNoTimeAfterThreeSeconds) {
    const UdpPeer silent;
    const auto start = steady_clock::now();
    EXPECT_FALSE(sntp::AskServer("127.0.0.1", silent.Port()));
    EXPECT_GE(steady_clock::now() - start, 3s);

    Bytes request(48);
    request[0] = 0x1B;
    EXPECT_EQ(silent.Receive().bytes, request);
}

TEST(Sntp, TheGameGetsTheTimeFromTheRealServerThatTheSettingsName) {
    const TempDir temp;
    const std::uint16_t port = UdpPeer().Port();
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
    ASSERT_TRUE(Eventually([&] { return (time = TimeManager::GetNetworkTime()).has_value(); }));
    EXPECT_GE(*time, before - 1s);
    EXPECT_LE(*time, DateTime::Utc(clock.Now()) + 1s);
}

}  // namespace
