#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Settings.h"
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

}  // namespace
}  // namespace platform
