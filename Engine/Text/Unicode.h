#pragma once

#include <string>
#include <string_view>

// Character classes and case of Unicode code points, from the Unicode database (not the
// process locale), so player input is judged the same on every machine.
namespace Engine::Text::Unicode {

// General category L (Lu, Ll, Lt, Lm, Lo).
bool IsLetter(char32_t codePoint);
// General category N (Nd, Nl, No).
bool IsNumber(char32_t codePoint);
// The simple lower-case mapping, the same in every language.
char32_t ToLowerInvariant(char32_t codePoint);
// Code point by code point.
std::u32string ToLowerInvariant(std::u32string_view text);

}  // namespace Engine::Text::Unicode
