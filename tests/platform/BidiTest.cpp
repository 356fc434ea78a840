#include <gtest/gtest.h>

#include "platform/Bidi.h"

namespace platform {
namespace {

TEST(Bidi, ShapesAndOrdersArabicAndLeavesOtherTextAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Level {0}: 25 moves left!", "Level {0}: 25 moves left!"},
        // Beh, yeh, teh take their initial, medial and final forms and are reversed.
        {"\u0628\u064A\u062A", "\uFE96\uFEF4\uFE91"},
        // Lam and alef become one ligature, with no filler beside it.
        {"\u0644\u0627", "\uFEFB"},
        // Digits follow the script before them and keep their order; brackets are mirrored.
        {"\u0628 (12)", "(\u0661\u0662) \uFE8F"},
        {"\u0628 x12", "x12 \uFE8F"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ToDisplayOrder(logical), visual);
}

}  // namespace
}  // namespace platform
