/*
 * Implements the text helpers as single passes over UTF-8 bytes that build a new string. Work that
 * depends on whole characters (case mapping, blank tests, filtering) goes through Decode and
 * Encode, while searches for ASCII letters, digits and delimiters compare bytes directly, which
 * works because every byte of a multi-byte UTF-8 character is 0x80 or above. Malformed bytes are
 * copied unchanged by the case functions and dropped by RemoveEmoji. The one piece of shared state
 * is the locale that CaseLocale creates on first use.
 */
#include "Core/Common/Base/TextExtensions.h"

#include "Engine/Text/Utf8.h"

#include <locale.h>
#include <wctype.h>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentException.h"

namespace Core::Common {
namespace {

constexpr char32_t Invalid = Engine::Text::Utf8::Invalid;

// Moves i past the bytes it consumed, malformed ones included; the loops below depend on that to
// make progress and to cut out the source bytes between the old and new i.
char32_t Decode(std::string_view text, std::size_t& i) {
    return Engine::Text::Utf8::DecodeNext(text, i);
}
void Encode(char32_t cp, std::string& out) {
    Engine::Text::Utf8::Append(out, cp);
}

// Culture-independent case mapping: the Unicode simple mappings of the C.UTF-8 locale,
// whatever the process locale is; ASCII rules when that locale is missing.
locale_t CaseLocale() {
    // A function-local static is initialised once, even with several threads, so the handle is
    // shared and kept for the life of the process. A failed newlocale leaves null, and that result
    // is kept as well.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t ToLower(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    // A null handle must not reach towlower_l, so without the locale a character beyond ASCII is
    // returned as it came.
    if (locale_t locale = CaseLocale())
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
    return cp;
}

char32_t ToUpper(char32_t cp) {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
    if (locale_t locale = CaseLocale())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale));
    return cp;
}

// Lower-cases every well-formed character; other bytes pass unchanged.
std::string LowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t cp = Decode(text, i);
        if (cp == Invalid) {
            // There is no character to encode here, so the original bytes are copied instead.
            out.append(text.substr(start, i - start));
        } else {
            Encode(ToLower(cp), out);
        }
    }
    return out;
}

bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// U+200B, the zero-width space, is not included: the range ends at U+200A, so a text that holds
// only that character is not blank.
bool IsWhiteSpace(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// An empty text is blank as well, because the loop never runs.
bool IsBlank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWhiteSpace(Decode(text, i))) return false;
    }
    return true;
}

// The pattern must not be empty, or find would match at the same place forever. Inserted text is
// not searched again: replacing CR LF by LF in CR CR LF leaves CR LF.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const auto found = text.find(from, start);
        if (found == std::string_view::npos) break;
        out.append(text.substr(start, found - start));
        out.append(to);
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// The characters that RemoveEmoji keeps, as EMOJI_PATTERN's negated class lists them.
bool IsAllowed(char32_t cp) {
    struct Span {
        char32_t first;
        char32_t last;
    };
    // Both ends of a span are included. The first span exists because the pattern's space, hyphen
    // and zero read as one range, so characters such as '#', '(' and '/' are kept too. Overlapping
    // spans do no harm, since the first hit decides.
    static constexpr Span Ranges[] = {
        {0x20, 0x30},     {'-', '-'},       {'9', '9'},       {'a', 'z'},       {'A', 'Z'},
        {0x430, 0x44F},   {0x451, 0x451},   {0x410, 0x42F},   {0x401, 0x401},   {'.', '.'},
        {'_', '_'},       {',', ','},       {'!', '!'},       {'\'', '\''},     {'?', '?'},
        {0x4E00, 0x9FA5}, {0x3041, 0x3094}, {0x30A1, 0x30F4}, {0x30FC, 0x30FC}, {'0', '9'},
        {0xFF41, 0xFF5A}, {0xFF21, 0xFF3A}, {0xFF10, 0xFF19}, {0x3005, 0x3006}, {0x3024, 0x3024},
        {0x3002, 0x3002}, {0xFF0C, 0xFF0C}, {0x3001, 0x3001}, {0xFF01, 0xFF01}, {0xFF1F, 0xFF1F},
        {0xAC00, 0xD7A3},
    };
    static constexpr std::u32string_view Latin =
        U"àèìòùÀÈÌÒÙáéíóúýÁÉÍÓÚÝðÐâêîôûÂÊÎÔÛãñõÃÑÕäëïöüÿÄËÏÖÜŸåÅæÆœŒßçÇøØ¢";
    for (const auto& range : Ranges) {
        if (cp >= range.first && cp <= range.last) return true;
    }
    return Latin.find(cp) != std::u32string_view::npos;
}

}  // namespace

std::string TextExtensions::ToSentenceCase(std::string_view str) {
    std::string out;
    // The extra quarter is only a guess at the room for inserted separators; the string still
    // grows when it is too small.
    out.reserve(str.size() + str.size() / 4);
    std::size_t i = 0;
    while (i < str.size()) {
        if (i + 1 < str.size() && IsAsciiLower(str[i]) && IsAsciiUpper(str[i + 1])) {
            out.push_back(str[i]);
            out.push_back(' ');
            out.push_back(static_cast<char>(str[i + 1] + 32));
            // Skips the capital too, so it cannot start another pair: "aBC" becomes "a bC".
            i += 2;
        } else {
            out.push_back(str[i]);
            ++i;
        }
    }
    return out;
}

std::string TextExtensions::ToSnakeCase(std::string_view str) {
    std::string out;
    out.reserve(str.size() + str.size() / 4);
    std::size_t i = 0;
    while (i < str.size()) {
        // "(.)([A-Z])": the byte before the capital ends a character (a multi-byte
        // character is copied whole before its last byte is reached here).
        if (i + 1 < str.size() && str[i] != '\n' && IsAsciiUpper(str[i + 1])) {
            out.push_back(str[i]);
            out.push_back('_');
            out.push_back(str[i + 1]);
            i += 2;
        } else {
            out.push_back(str[i]);
            ++i;
        }
    }
    // Lower-casing comes last because the capitals mark where the underscores go.
    return LowerInvariant(out);
}

std::string TextExtensions::GroupDigits(std::int64_t value) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the smallest 64-bit value has one too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the number of digits left is a multiple of three: for 1234567 that
        // is at i = 1 (six left) and i = 4 (three left). The i > 0 test keeps 123456 from starting
        // with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return out;
}

std::string TextExtensions::ToNumberGroups(double value) {
    // NaN and the infinities leave early because the grouping below expects nothing but digits.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double rounded = std::round(value);
    // Also catches negative zero, which equals 0.0: -0.4 gives "0" and not "-0".
    if (rounded == 0.0) return "0";
    // The sign is written separately so that it does not count as a digit when the groups are
    // placed.
    std::string digits = fmt::format("{:.0f}", std::abs(rounded));
    std::string out;
    if (rounded < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return out;
}

std::string TextExtensions::ToOpacity(std::string_view text, int index) {
    // The length is tested before the byte is read, and an index equal to the length reads
    // nothing. A byte whose top two bits are 10 continues a character: "é" is C3 A9, so index 1
    // finds A9 and throws.
    if (index < 0 || static_cast<std::size_t>(index) > text.size() ||
        (static_cast<std::size_t>(index) < text.size() &&
         (static_cast<unsigned char>(text[static_cast<std::size_t>(index)]) & 0xC0) == 0x80))
        throw std::out_of_range("ToOpacity: the index lies outside the text or inside a character.");
    std::string out;
    // The two tags add 17 and 8 bytes.
    out.reserve(text.size() + 25);
    out.append(text.substr(0, static_cast<std::size_t>(index)));
    out.append("<color=#00000000>");
    out.append(text.substr(static_cast<std::size_t>(index)));
    out.append("</color>");
    return out;
}

std::string TextExtensions::ReplaceZWSP(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "&zwsp;", "\u200B"), "&wj;", "\u2060");
}

std::string TextExtensions::RemoveEmoji(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t cp = Decode(text, i);
        // Copies the source bytes of the kept character, so nothing has to be encoded again.
        if (cp != Invalid && IsAllowed(cp)) out.append(text.substr(start, i - start));
    }
    return out;
}

int TextExtensions::GetInt(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    bool negative = false;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // At least one digit must follow the optional sign, so an empty text and a lone "+" are
    // rejected.
    bool valid = i < end;
    std::int64_t value = 0;
    for (; valid && i < end; ++i) {
        if (!IsDigit(text[i])) {
            valid = false;
            break;
        }
        value = value * 10 + (text[i] - '0');
        // The limit is one above the largest int so that the digits of "-2147483648" get through;
        // the sign is applied later. Stopping at the first value beyond it also keeps the 64-bit
        // total from overflowing on long input.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) valid = false;
    }
    if (valid) {
        if (negative) value = -value;
        // Here 2147483648 is refused without a minus and accepted with one.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    // Compares the untrimmed text, so " NaN " with spaces throws.
    if (text == "NaN") return 0;
    throw std::runtime_error("Can't parse: " + std::string(text) + " to int!");
}

int TextExtensions::NaturalCompare(std::string_view a, std::string_view b) {
    const bool blankA = IsBlank(a);
    const bool blankB = IsBlank(b);
    if (blankA || blankB) {
        if (blankA && blankB) return 0;
        return blankA ? -1 : 1;
    }

    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < shorter && a[i] == b[i]) ++i;
    // One text is a prefix of the other, or they are equal, so the length decides.
    if (i == shorter) return static_cast<int>(a.size()) - static_cast<int>(b.size());

    // Back to the start of the digit run that holds the difference.
    while (i >= 1 && IsDigit(a[i - 1])) --i;

    // One start serves both texts, since everything before i is identical. For "item12" and
    // "item15" the difference is at 5, and stepping back to 4 makes the loop compare 12 with 15
    // rather than 2 with 5.
    std::size_t j = i;
    while (i < a.size() && j < b.size()) {
        const char ca = a[i++];
        const char cb = b[j++];
        const bool digitA = IsDigit(ca);
        const bool digitB = IsDigit(cb);
        if (!digitA && !digitB) {
            // Compared as unsigned so that bytes of non-ASCII characters sort after ASCII even
            // where char is signed.
            if (ca != cb) return static_cast<unsigned char>(ca) - static_cast<unsigned char>(cb);
        } else if (digitA != digitB) {
            return digitA ? -1 : 1;
        } else {
            // Whole digit runs by value; unsigned arithmetic wraps on absurdly long runs
            // instead of overflowing.
            std::uint64_t valueA = static_cast<std::uint64_t>(ca - '0');
            while (i < a.size() && IsDigit(a[i]))
                valueA = valueA * 10 + static_cast<std::uint64_t>(a[i++] - '0');
            std::uint64_t valueB = static_cast<std::uint64_t>(cb - '0');
            while (j < b.size() && IsDigit(b[j]))
                valueB = valueB * 10 + static_cast<std::uint64_t>(b[j++] - '0');
            const auto signedA = static_cast<std::int64_t>(valueA);
            const auto signedB = static_cast<std::int64_t>(valueB);
            // Equal values do not end the comparison: "a01" and "a1" both read 1, the loop runs
            // out, and the lengths 3 and 2 give 1.
            if (signedA != signedB) return signedA < signedB ? -1 : 1;
        }
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

std::string TextExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) throw ArgumentException("String parameter is null or empty!", "input");
    std::size_t i = 0;
    const char32_t first = Decode(input, i);
    // With a malformed first character there is nothing to map, so the text is returned unchanged.
    if (first == Invalid) return std::string(input);
    std::string out;
    out.reserve(input.size() + 2);
    Encode(ToUpper(first), out);
    // Decode left i just after the first character, however many bytes it took.
    out.append(input.substr(i));
    return out;
}

std::string TextExtensions::EncodeNewLines(std::string_view str) {
    // The pairs must be merged before the lone CR is handled, or CR LF would turn into two line
    // breaks.
    std::string text = ReplaceAll(str, "\r\n", "\n");
    text = ReplaceAll(text, "\n\r", "\n");
    text = ReplaceAll(text, "\r", "\n");
    return ReplaceAll(text, "\n", "\\n");
}

std::string TextExtensions::DecodeNewLines(std::string_view str) {
    // The original line-end style does not come back: an encoded CR LF is decoded as LF.
    return ReplaceAll(str, "\\n", "\n");
}

std::string TextExtensions::EscapePrefix(std::string_view str, std::string_view delimiter, int amount) {
    if (str.find(delimiter) == std::string_view::npos) return std::string(str);
    for (int k = 0; k < amount; ++k) {
        const auto found = str.find(delimiter);
        if (found == std::string_view::npos) break;
        // Only the view moves forward; the text is copied once, on return. An amount of zero or
        // less skips the loop and gives the whole text.
        str = str.substr(found + delimiter.size());
    }
    return std::string(str);
}

}  // namespace Core::Common
