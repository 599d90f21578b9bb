#pragma once

#include <string>
#include <string_view>

// UTF-8 as every module reads and writes it: strict decoding (no overlong forms, no
// surrogates, nothing above U+10FFFF), one byte skipped per malformed sequence.
namespace Engine::Text::Utf8 {

inline constexpr char32_t Invalid = 0xFFFFFFFF;

// The code point at `i`, advancing `i` past it; Invalid (and one byte) when malformed.
char32_t DecodeNext(std::string_view text, std::size_t& i);
// Every code point, with `replacement` for each malformed byte.
std::u32string Decode(std::string_view text, char32_t replacement = U'\uFFFD');
bool IsValid(std::string_view text);

// Code points above U+10FFFF and surrogates are written as U+FFFD.
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Text::Utf8
