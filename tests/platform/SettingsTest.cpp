#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, NamesNestedValuesByTheirPathAndSaysWhichOneIsWrong) {
    const TempDir temp;
    WriteFileWhole(temp / "s.json", R"({"server": {"host": "a", "port": 123, "on": true}, "ids": ["x", "y"]})");
    const Settings settings = Settings::Load(temp / "s.json");

    EXPECT_EQ(settings.Text("server.host"), "a");
    EXPECT_EQ(settings.Number("server.port"), 123);
    EXPECT_TRUE(settings.Flag("server.on"));
    EXPECT_THAT(settings.List("ids"), ElementsAre("x", "y"));
    EXPECT_THAT([&] { settings.Text("server.name"); }, ThrowsMessage<std::runtime_error>(HasSubstr("server.name")));
    EXPECT_THAT([&] { settings.Text("server.port"); }, ThrowsMessage<std::runtime_error>(HasSubstr("server.port")));
}

TEST(Settings, AMalformedFileIsNamedButNeverQuoted) {
    const TempDir temp;
    const auto load = [&] { Settings::Load(temp / "s.json"); };
    const auto refused = ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("s.json"), Not(HasSubstr("hunter2"))));
    EXPECT_THAT(load, refused);
    for (const char* text : {R"({"key": "hunter2)", R"(["hunter2"])", R"({"key": ["hunter2", 1]})"}) {
        WriteFileWhole(temp / "s.json", text);
        EXPECT_THAT(load, refused) << text;
    }
}

// A pipe would hold the game up before its window opens for as long as no one writes, and a device or a huge file
// would take all the memory there is.
TEST(Settings, AreReadOnlyFromARegularFileOfAModestSize) {
    const TempDir temp;
    const std::filesystem::path pipe = temp / "pipe.json", huge = temp / "huge.json", endless = "/dev/zero";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A writer that hands over a whole file once someone opens the pipe for reading.
    const ChildProcess writer([&] {
        const int end = open(pipe.c_str(), O_WRONLY);
        (void)!write(end, "{}", 2);
    });
    WriteFileWhole(huge, "{}");
    std::filesystem::resize_file(huge, std::uintmax_t{64} << 20);

    const std::pair<std::filesystem::path, const char*> cases[] = {
        {pipe, "is not a regular file"},
        {endless, "is not a regular file"},
        {huge, "is larger than"},
    };
    for (const auto& [path, reason] : cases) {
        // Tried once only: a pipe that a load has emptied would hold a second try up.
        std::string message = "loaded";
        try {
            Settings::Load(path);
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_THAT(message, AllOf(HasSubstr("settings file " + path.string()), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace platform
