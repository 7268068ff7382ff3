/*
 * Checks the JSON text form of int, float and bool arrays in both directions. A failed decode
 * gives an empty result that tests as false, which differs from the empty array read from "[]".
 */
#include <gtest/gtest.h>

#include "platform/store/PrefsArrayCodec.h"

namespace dh {
namespace {

TEST(PrefsArrayCodecTest, WritesCompactJson)
{
    EXPECT_EQ(PrefsArrayCodec::Encode(std::vector<int>{0, 3, 1}), "[0,3,1]");
    EXPECT_EQ(PrefsArrayCodec::Encode(std::vector<float>{0.5f, 2.0f, 0.1f}), "[0.5,2,0.1]");
    EXPECT_EQ(PrefsArrayCodec::Encode(std::vector<bool>{true, false}), "[true,false]");
    EXPECT_EQ(PrefsArrayCodec::Encode(std::vector<int>{}), "[]");
}

TEST(PrefsArrayCodecTest, ReadsSpacedArraysAndRejectsAnythingElse)
{
    EXPECT_EQ(PrefsArrayCodec::DecodeInts(" [ 1, -2 ,3 ] "), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(PrefsArrayCodec::DecodeFloats("[1e3, 2]"), (std::vector<float>{1000.0f, 2.0f}));
    EXPECT_EQ(PrefsArrayCodec::DecodeBools("[]"), std::vector<bool>{});
    // Nothing is repaired or rounded: "[1.5]" is not cut to 1, and 2147483648 is refused as one
    // more than an int can hold.
    for (const char* bad : {"", "[", "1,2", "[1,,2]", "[1,]", "[1.5]", "[2147483648]", "[\"1\"]", "[[1]]"}) {
        EXPECT_FALSE(PrefsArrayCodec::DecodeInts(bad)) << bad;
    }
    EXPECT_FALSE(PrefsArrayCodec::DecodeFloats("[0.5,x]"));
    EXPECT_FALSE(PrefsArrayCodec::DecodeBools("[1,0]"));
}

} // namespace
} // namespace dh
