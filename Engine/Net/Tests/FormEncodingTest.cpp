/*
 * Checks form escaping against exact strings and progress fractions against worked values, without
 * a client or server.
 */
#include <gtest/gtest.h>

#include "Engine/Net/FormEncoding.h"
#include "Engine/Net/HttpRequest.h"

using namespace Engine::Net;

TEST(FormEncodingTest, EscapesReservedBytesInLowercaseHex) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Escaping goes byte by byte: ë is two bytes in UTF-8, c3 and ab, hence %c3%ab.
    for (const Case& c : {Case{"plain-text_1.2~*()", "plain-text_1.2~*()"}, Case{"a b", "a%20b"},
                          Case{"&;:<>=?'/\\!#%+$,{}|^[]@\"`",
                               "%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%22%60"},
                          Case{"Zoë", "Zo%c3%ab"}, Case{"\t\n\x7f", "%09%0a%7f"}, Case{"", ""}}) {
        EXPECT_EQ(FormEscape(c.in), c.out) << c.in;
    }
    EXPECT_EQ(FormEncode({{"x", "1"}, {"b a", "&"}, {"e", ""}}), "x=1&b%20a=%26&e=");
    EXPECT_EQ(FormEncode({}), "");
}

TEST(HttpProgressTest, FractionCoversUploadThenDownload) {
    EXPECT_EQ((HttpProgress{0, 0, 50, 100, false}).Fraction(), 0.5f);
    EXPECT_EQ((HttpProgress{0, 0, 50, 0, false}).Fraction(), 0.f);  // size unknown
    EXPECT_EQ((HttpProgress{50, 100, 0, 0, false}).Fraction(), 0.25f);
    EXPECT_EQ((HttpProgress{100, 100, 10, 20, false}).Fraction(), 0.75f);
    EXPECT_EQ((HttpProgress{0, 0, 0, 0, true}).Fraction(), 1.f);
}
