/*
 * Checks letter and number classes and lower-casing on code points from several scripts, including
 * the less obvious number categories.
 */
#include <gtest/gtest.h>

#include "Engine/Text/Unicode.h"

using namespace Engine::Text;

TEST(UnicodeTest, ClassifiesLettersAndNumbersOfEveryScript) {
    struct Case {
        char32_t c;
        bool letter;
        bool number;
    };
    const Case cases[] = {
        {U'a', true, false},      {U'Z', true, false},           {U'\u0416', true, false},  // Cyrillic Zhe
        {U'\u4E2D', true, false},                                                           // CJK ideograph
        {U'\u02B0', true, false},                                                           // modifier letter
        {U'7', false, true},      {U'\u0663', false, true},  // Arabic-Indic three
        {U'\u2167', false, true},                            // Roman numeral eight (letter number)
        {U'\u00BD', false, true},                            // vulgar fraction one half (other number)
        {U'/', false, false},     {U'!', false, false},          {U' ', false, false},
        {U'_', false, false},     {U'\U0001F600', false, false},
    };
    // The cast makes a failure print the code point as a number.
    for (const auto& c : cases) {
        EXPECT_EQ(Unicode::IsLetter(c.c), c.letter) << static_cast<unsigned>(c.c);
        EXPECT_EQ(Unicode::IsNumber(c.c), c.number) << static_cast<unsigned>(c.c);
    }
}

TEST(UnicodeTest, LowerCaseIsTheSimpleMappingOfEveryLanguage) {
    // U+0130, the dotted capital I, becomes a plain i: the simple mapping gives one code point for
    // one, where the full mapping would add a combining dot.
    EXPECT_EQ(Unicode::ToLowerInvariant(U"BAD \u0416\u0416 \u0130x1"), U"bad \u0436\u0436 ix1");
    // The sharp s is already lower case, so it stays.
    EXPECT_EQ(Unicode::ToLowerInvariant(U'\u00DF'), U'\u00DF');
}
