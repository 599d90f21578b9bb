#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Core::Common {

// String operations of the localization module, the UI counters, the level server client
// and the cheats. Texts are UTF-8; "character" means one Unicode code point, except where
// a byte position is named.
class TextExtensions {
public:
    TextExtensions() = delete;

    // Matches every character outside the allowed set (RemoveEmoji applies it).
    static constexpr std::string_view EMOJI_PATTERN =
        "[^ "
        "-0-9a-zA-Zа-яёА-ЯЁ._,!''?àèìòùÀÈÌÒÙáéíóúýÁÉÍÓÚÝðÐâêîôûÂÊÎÔÛãñõÃÑÕäëïöüÿÄËÏÖÜŸåÅæÆœŒßçÇøØ¢一-龠ぁ-"
        "ゔァ-ヴーa-zA-"
        "Z0-9ａ-ｚＡ-Ｚ０-９々〆〤。，、！？一-龥가-힣]";

    // Every "[a-z][A-Z]" pair, left to right without overlap, becomes the first letter, a
    // space and the second in lower case: "levelGroupName" -> "level group name".
    static std::string ToSentenceCase(std::string_view str);

    // An underscore before every capital that follows a character (not a line break),
    // without overlap, then lower case: "PlayerWindowShow" -> "player_window_show".
    static std::string ToSnakeCase(std::string_view str);

    // Digit groups of three separated by one space: 1234567 -> "1 234 567". Fractions are
    // rounded half away from zero.
    template <std::integral T>
    static std::string ToNumberGroups(T value) {
        return GroupDigits(static_cast<std::int64_t>(value));
    }
    static std::string ToNumberGroups(double value);

    // "<color=#00000000>" inserted at the byte position and "</color>" appended, so the
    // rest of the text is laid out but transparent. A position outside the text or inside
    // a character throws std::out_of_range.
    static std::string ToOpacity(std::string_view text, int index);

    // "&zwsp;" -> U+200B (zero-width space), then "&wj;" -> U+2060 (word joiner).
    static std::string ReplaceZWSP(std::string_view text);

    // Removes every character that EMOJI_PATTERN matches (and bytes that are not UTF-8).
    static std::string RemoveEmoji(std::string_view text);

    // The 32-bit integer the text holds (surrounding white space and a sign allowed);
    // "NaN" gives 0; anything else throws std::runtime_error "Can't parse: {text} to int!".
    static int GetInt(std::string_view text);

    // Negative, zero or positive, with runs of digits compared by their value:
    // "item2" < "item10"; equal values compare by length ("a01" > "a1"). Blank texts
    // (empty or white space) come first.
    static int NaturalCompare(std::string_view a, std::string_view b);

    // The first character in upper case; an empty input throws ArgumentException
    // "String parameter is null or empty!" for the parameter "input".
    static std::string FirstCharToUpper(std::string_view input);

    // Every CR LF, LF CR and lone CR becomes LF, then every LF a backslash and 'n'.
    static std::string EncodeNewLines(std::string_view str);
    // Every backslash and 'n' becomes a line break.
    static std::string DecodeNewLines(std::string_view str);

    // The text after the first delimiter, amount times (unchanged once no delimiter is
    // left): ("a_b_c_d", "_", 2) -> "c_d".
    static std::string EscapePrefix(std::string_view str, std::string_view delimiter, int amount);

private:
    static std::string GroupDigits(std::int64_t value);
};

}  // namespace Core::Common
