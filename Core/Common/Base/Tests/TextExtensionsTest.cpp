/*
 * Pins down the exact output of the text helpers, mostly as input and expected pairs, with the
 * edge cases that are easy to break: adjacent capitals, the smallest int, malformed UTF-8 and
 * positions inside a character. The tests share no state and can run in any order. Where an
 * exception's message or parameter name matters, a try block with ADD_FAILURE replaces
 * EXPECT_THROW, so that a call that does not throw is reported too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/TextExtensions.h"

using Text = Core::Common::TextExtensions;

namespace {

// Reduces a result to -1, 0 or 1, since NaturalCompare may also return a length or byte difference
// of any size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

TEST(TextExtensionsTest, CaseConversions) {
    // A match uses up both of its letters: in "aBC" the pair a and B is consumed, so C gets
    // neither a space nor an underscore.
    const struct {
        const char* input;
        const char* sentence;
        const char* snake;
    } cases[] = {
        {"PlayerWindowShow", "Player window show", "player_window_show"},
        {"levelGroupName", "level group name", "level_group_name"},
        {"aBC", "a bC", "a_bc"},
        {"ABC", "ABC", "a_bc"},
        {"A", "A", "a"},
        {"already lower", "already lower", "already lower"},
        {"line\nBreak", "line\nBreak", "line\nbreak"},
        {"ПриветWorld", "ПриветWorld", "привет_world"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::ToSentenceCase(c.input), c.sentence) << c.input;
        EXPECT_EQ(Text::ToSnakeCase(c.input), c.snake) << c.input;
    }
}

TEST(TextExtensionsTest, NumberGroupsUseOneSpace) {
    EXPECT_EQ(Text::ToNumberGroups(1234567), "1 234 567");
    EXPECT_EQ(Text::ToNumberGroups(-1234), "-1 234");
    EXPECT_EQ(Text::ToNumberGroups(999), "999");
    EXPECT_EQ(Text::ToNumberGroups(0), "0");
    EXPECT_EQ(Text::ToNumberGroups(1000), "1 000");
    // The magnitude 2147483648 does not fit an int, so this covers the widening before the sign is
    // dropped.
    EXPECT_EQ(Text::ToNumberGroups(std::numeric_limits<int>::min()), "-2 147 483 648");
    EXPECT_EQ(Text::ToNumberGroups(1234.5), "1 235");
    // Rounds to negative zero, which must print without a minus.
    EXPECT_EQ(Text::ToNumberGroups(-0.4), "0");
}

TEST(TextExtensionsTest, NaturalCompareOrdersDigitRunsByValue) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"item2", "item10", -1}, {"item10", "item2", 1}, {"a01", "a1", 1},
        {"abc", "abd", -1},      {"x", " ", 1},          {"", "", 0},
        {" ", "x", -1},          {"a1b", "a1c", -1},     {"same", "same", 0},
        {"ab", "abc", -1},       {"9", "a", -1},         {"v1.10", "v1.9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sign(Text::NaturalCompare(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    // Checked without Sign: the result is the byte difference 'c' - 'd'.
    EXPECT_EQ(Text::NaturalCompare("abc", "abd"), -1);
    // Digit runs longer than 64 bits compare without overflow faults.
    Text::NaturalCompare("n99999999999999999999999", "n99999999999999999999998");
}

TEST(TextExtensionsTest, GetIntParsesWholeNumbersOnly) {
    EXPECT_EQ(Text::GetInt(" 42 "), 42);
    EXPECT_EQ(Text::GetInt("-7"), -7);
    EXPECT_EQ(Text::GetInt("+2147483647"), std::numeric_limits<int>::max());
    EXPECT_EQ(Text::GetInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Text::GetInt("NaN"), 0);
    // "2147483648" is one past the largest int and fails only at the final range check; "nan"
    // shows that the "NaN" case is matched exactly.
    for (const char* bad : {"4.2", "", "2147483648", "12a", "- 1", "nan"}) {
        try {
            Text::GetInt(bad);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Can't parse: ") + bad + " to int!");
        }
    }
}

TEST(TextExtensionsTest, EscapesAndNewLines) {
    const std::string zwsp = Text::ReplaceZWSP("a&zwsp;b");
    EXPECT_EQ(zwsp, "a\u200Bb");
    EXPECT_EQ(Text::ReplaceZWSP("x&wj;y"), "x\u2060y");

    // Holds all four line-end styles; each must give one escape, so the two-character pairs must
    // not count twice.
    const std::string encoded = Text::EncodeNewLines("one\r\ntwo\n\rthree\rfour\nfive");
    EXPECT_EQ(encoded, "one\\ntwo\\nthree\\nfour\\nfive");
    EXPECT_EQ(Text::DecodeNewLines("one\\ntwo"), "one\ntwo");

    EXPECT_EQ(Text::EscapePrefix("a_b_c_d", "_", 2), "c_d");
    EXPECT_EQ(Text::EscapePrefix("abc", "_", 2), "abc");
    // Asking for more delimiters than there are stops after the last one.
    EXPECT_EQ(Text::EscapePrefix("a_b", "_", 5), "b");
}

TEST(TextExtensionsTest, FirstCharToUpperAndOpacity) {
    EXPECT_EQ(Text::FirstCharToUpper("hello"), "Hello");
    EXPECT_EQ(Text::FirstCharToUpper("éa"), "Éa");
    try {
        Text::FirstCharToUpper("");
        ADD_FAILURE();
    } catch (const Core::Common::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "String parameter is null or empty!");
        EXPECT_EQ(e.ParamName(), "input");
    }

    EXPECT_EQ(Text::ToOpacity("Hello", 2), "He<color=#00000000>llo</color>");
    // An index equal to the length is valid and wraps an empty tail.
    EXPECT_EQ(Text::ToOpacity("Hi", 2), "Hi<color=#00000000></color>");
    EXPECT_THROW(Text::ToOpacity("Hi", 3), std::out_of_range);
    EXPECT_THROW(Text::ToOpacity("é", 1), std::out_of_range);  // inside a character
}

TEST(TextExtensionsTest, RemoveEmojiKeepsLettersDigitsAndListedPunctuation) {
    // Both spaces around the emoji stay, hence the double space.
    EXPECT_EQ(Text::RemoveEmoji("Hi 😀 there!"), "Hi  there!");
    EXPECT_EQ(Text::RemoveEmoji("Привет, ёж"), "Привет, ёж");
    EXPECT_EQ(Text::RemoveEmoji("日本語テスト한국어"), "日本語テスト한국어");
    EXPECT_EQ(Text::RemoveEmoji("Ça-va? 9 à 0"), "Ça-va? 9 à 0");
    EXPECT_EQ(Text::RemoveEmoji("a:b;c@d★e\n"), "abcde");
    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(Text::RemoveEmoji("bad\xFF"
                                "byte"),
              "badbyte");
}
