/*
 * Answers character class and lower-case questions through ICU's character data, one code point at
 * a time.
 */
#include "Engine/Text/Unicode.h"

#include <unicode/uchar.h>

namespace Engine::Text::Unicode {

bool IsLetter(char32_t codePoint) {
    // The macro gives a mask with the single bit of the code point's category; U_GC_L_MASK joins
    // the bits of all letter categories.
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_L_MASK) != 0;
}

bool IsNumber(char32_t codePoint) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_N_MASK) != 0;
}

char32_t ToLowerInvariant(char32_t codePoint) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

std::u32string ToLowerInvariant(std::u32string_view text) {
    std::u32string lower;
    lower.reserve(text.size());
    for (char32_t c : text) lower.push_back(ToLowerInvariant(c));
    return lower;
}

}  // namespace Engine::Text::Unicode
