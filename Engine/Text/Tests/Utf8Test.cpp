/*
 * Checks that decoding yields one U+FFFD per malformed byte, and that encoding turns values
 * outside the valid range into U+FFFD.
 */
#include <gtest/gtest.h>

#include "Engine/Text/Utf8.h"

using namespace Engine::Text;

TEST(Utf8Test, DecodesStrictlyAndReplacesEachMalformedByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"ascii and multi-byte", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated", "x\xE2\x82", U"x\uFFFD\uFFFD"},
        {"stray continuation", "\x80y", U"\uFFFDy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << c.name;
        // U+FFFD in the expected text stands for malformed input; this holds only while no case
        // encodes U+FFFD itself.
        EXPECT_EQ(Utf8::IsValid(c.bytes), c.decoded.find(U'\uFFFD') == std::u32string::npos) << c.name;
    }
}

TEST(Utf8Test, EncodingRoundTripsAndRefusesNonCharacters) {
    std::u32string text = U"Clé €5 \U0001F600";
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(text)), text);
    // A lone surrogate and a value past U+10FFFF both come out as EF BF BD, the UTF-8 form of
    // U+FFFD.
    EXPECT_EQ(Utf8::Encode(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
}
