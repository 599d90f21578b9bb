/*
 * Converts between UTF-8 bytes and code points. Decode and IsValid both step through the text with
 * DecodeNext, so they agree on what is malformed; Encode builds its output with Append.
 */
#include "Engine/Text/Utf8.h"

#include <array>

namespace Engine::Text::Utf8 {

// Needs i < text.size(). Advances i past a whole valid sequence, or by one byte on failure, so the
// caller always makes progress and resumes at the next byte.
char32_t DecodeNext(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++i;
        return Invalid;
    }
    // Checked before the continuation bytes are read, which keeps the loop below inside the text.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return Invalid;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return Invalid;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    static constexpr std::array<char32_t, 5> Minimum{0, 0, 0x80, 0x800, 0x10000};
    if (cp < Minimum[static_cast<std::size_t>(length)] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return Invalid;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

std::u32string Decode(std::string_view text, char32_t replacement) {
    std::u32string out;
    // Enough for any input, since each code point uses up at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = DecodeNext(text, i);
        out.push_back(cp == Invalid ? replacement : cp);
    }
    return out;
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (DecodeNext(text, i) == Invalid) return false;
    return true;
}

void Append(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are replaced before the
    // length is chosen.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    // A lower bound only; text beyond ASCII makes the string grow.
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

}  // namespace Engine::Text::Utf8
