/*
 * Checks helpers that step through enumerations, parse and format numbers, and calculate without
 * leaving the range of int. Each test uses fixed inputs and shares no state.
 */
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "frame/Extensions.h"
#include "frame/Numbers.h"
#include "match/MatchTypes.h"

TEST(Extensions, StepThroughAnEnumerationAsARing) {
    using namespace Extensions;
    EXPECT_EQ(Next(ConveyerBeltDir::Bottom), ConveyerBeltDir::Left);
    EXPECT_EQ(Before(ConveyerBeltDir::Left), ConveyerBeltDir::Bottom);
    EXPECT_EQ(Next(ItemType::Key), ItemType::BonusCross);
    EXPECT_EQ(Before(PanelType::Fixed_Block), PanelType::Lolly_Cage);
    // A value cast from a plain number must also land on the ring, in either direction.
    EXPECT_EQ(Next(ItemType{55}), ItemType::None);
    EXPECT_EQ(Before(ItemType{55}), ItemType::Misson_Food6);
}

TEST(Numbers, ParseOnlyAWholeNumberThatFits) {
    // Blanks around the number, a plus sign and the carriage return of a Windows line end are
    // accepted.
    EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
    EXPECT_EQ(ParseNumber<int>("-2147483648"), INT_MIN);
    // The last text is one more than INT_MAX, and "+-1" has a sign too many.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.5", "12a", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Numbers, GroupThousands) {
    EXPECT_EQ(WithThousandsSeparators(999), "999");
    EXPECT_EQ(WithThousandsSeparators(1000), "1,000");
    EXPECT_EQ(WithThousandsSeparators(-123456), "-123,456");
    EXPECT_EQ(WithThousandsSeparators(1234567), "1,234,567");
}

TEST(Numbers, SumsAndProductsHoldAtTheEndsOfTheRange) {
    const struct {
        int a;
        std::int64_t b;
        int sum;
    } sums[] = {
        {INT_MAX - 1, 5, INT_MAX},     {INT_MIN + 1, -5, INT_MIN},    {INT_MAX, INT64_MAX, INT_MAX},
        {INT_MIN, INT64_MIN, INT_MIN}, {INT_MAX, INT64_MIN, INT_MIN}, {-7, 3, -4},
    };
    for (const auto& [a, b, sum] : sums) EXPECT_EQ(SaturatingAdd(a, b), sum) << a << " + " << b;

    EXPECT_EQ(SaturatingMultiply(20, INT_MAX / 2), INT_MAX);
    // The true product is 2147483648, one past INT_MAX.
    EXPECT_EQ(SaturatingMultiply(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(-3, INT_MAX), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(-6, 7), -42);
}
