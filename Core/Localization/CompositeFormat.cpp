/*
 * Expands placeholders in a text with typed arguments, reporting failure through a false result
 * and a reason. TryFormat scans the text once, copying plain characters and parsing each
 * placeholder into index, alignment and specifier. It then has TryFormatValue turn the argument
 * into text, which picks the formatter by the type held, and pads the outcome. A false from any
 * level ends the whole call.
 */
#include "Core/Localization/CompositeFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Engine/Text/Utf8.h"

namespace Core::Localization {

using Core::Interface::Localization::LocalizationParameter;

namespace {

constexpr const char* BAD_FORMAT = "Input string was not in a correct format.";
constexpr const char* BAD_INDEX =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* BAD_SPECIFIER = "Format specifier was invalid.";

// A standard specifier: one letter and an optional precision of up to two digits.
bool ParseSpecifier(std::string_view specifier, char& kind, int& precision) {
    if (specifier.empty() || specifier.size() > 3) return false;
    kind = specifier[0];
    if (!((kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z'))) return false;
    // -1 marks a missing precision, which keeps "N" (two decimals by default) apart from "N0"
    // (none).
    precision = -1;
    if (specifier.size() > 1) {
        precision = 0;
        for (char c : specifier.substr(1)) {
            if (c < '0' || c > '9') return false;
            precision = precision * 10 + (c - '0');
        }
    }
    return true;
}

// Walks from the last digit and puts a comma before every further group of three: "1234567"
// becomes "1,234,567". It expects digits only, since a sign or a decimal point would be counted as
// a digit.
std::string Grouped(std::string digits) {
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

// "1,234.50" for N2.
std::string Number(double value, int precision) {
    // The sign is left out here and added at the end, so it doesn't disturb the grouping.
    std::string fixed = fmt::format("{:.{}f}", std::fabs(value), precision);
    auto dot = fixed.find('.');
    std::string whole = fixed.substr(0, dot);
    std::string out = Grouped(whole);
    if (dot != std::string::npos) out += fixed.substr(dot);
    // A value that rounds to zero loses its sign: -0.001 with two decimals gives "0.00", not
    // "-0.00".
    bool negative = value < 0 && fixed.find_first_not_of("0.") != std::string::npos;
    return negative ? "-" + out : out;
}

bool FormatInteger(std::int64_t value, std::string_view specifier, std::string& out, std::string& error) {
    if (specifier.empty()) {
        out = fmt::format("{}", value);
        return true;
    }
    char kind = 0;
    int precision = -1;
    if (!ParseSpecifier(specifier, kind, precision)) {
        error = BAD_SPECIFIER;
        return false;
    }
    switch (kind) {
        case 'D':
        case 'd': {
            // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude
            // doesn't fit the signed type.
            std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
            // The width counts digits without the sign, so -5 with D3 gives "-005". A missing
            // precision (-1) is raised to 1, because fmt refuses a negative width.
            std::string digits = fmt::format("{:0{}}", magnitude, std::max(precision, 1));
            out = value < 0 ? "-" + digits : digits;
            return true;
        }
        case 'N':
        case 'n':
            out = Number(static_cast<double>(value), precision < 0 ? 2 : precision);
            return true;
        case 'F':
        case 'f':
            out = fmt::format("{:.{}f}", static_cast<double>(value), precision < 0 ? 2 : precision);
            return true;
        case 'X':
            // Negative values show their 64-bit two's complement: -1 gives sixteen F.
            out = fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), std::max(precision, 1));
            return true;
        case 'x':
            out = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), std::max(precision, 1));
            return true;
        default:
            error = BAD_SPECIFIER;
            return false;
    }
}

bool FormatReal(double value, std::string_view specifier, std::string& out, std::string& error) {
    // Comes before the specifier is looked at, so a value that isn't finite is written as a word
    // whatever the specifier says.
    if (!std::isfinite(value)) {
        out = std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
        return true;
    }
    if (specifier.empty()) {
        out = fmt::format("{}", value);
        return true;
    }
    char kind = 0;
    int precision = -1;
    if (!ParseSpecifier(specifier, kind, precision)) {
        error = BAD_SPECIFIER;
        return false;
    }
    // D and X are for integers only; with a real argument they end in the default branch as an
    // error.
    switch (kind) {
        case 'N':
        case 'n':
            out = Number(value, precision < 0 ? 2 : precision);
            return true;
        case 'F':
        case 'f':
            out = fmt::format("{:.{}f}", value, precision < 0 ? 2 : precision);
            return true;
        case 'P':
        case 'p':
            // 0.256 becomes "25.60 %".
            out = Number(value * 100.0, precision < 0 ? 2 : precision) + " %";
            return true;
        default:
            error = BAD_SPECIFIER;
            return false;
    }
}

// Reads digits at `i` and leaves `i` behind them; at least one digit is needed, so "{}" and "{-1}"
// fail.
bool ReadNumber(std::string_view format, std::size_t& i, int& number) {
    if (i >= format.size() || format[i] < '0' || format[i] > '9') return false;
    number = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        number = number * 10 + (format[i] - '0');
        // Checked after each digit, so the number is below MAX_NUMBER before the next
        // multiplication and can't overflow an int. The largest number accepted is 999999.
        if (number >= CompositeFormat::MAX_NUMBER) return false;
        ++i;
    }
    return true;
}

void SkipBlanks(std::string_view format, std::size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

bool CompositeFormat::TryFormatValue(const LocalizationParameter& argument, std::string_view specifier,
                                     std::string& out, std::string& error) {
    // Only integers and reals look at the specifier; for the other kinds it is ignored and the
    // call succeeds.
    return std::visit(
        [&](const auto& value) -> bool {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.clear();
                return true;
            } else if constexpr (std::is_same_v<T, bool>) {
                out = value ? "True" : "False";
                return true;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return FormatInteger(value, specifier, out, error);
            } else if constexpr (std::is_same_v<T, double>) {
                return FormatReal(value, specifier, out, error);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out = value;
                return true;
            } else {
                // A localized text that nobody localized shows its key.
                out = value ? value->Key() : std::string();
                return true;
            }
        },
        argument.Get());
}

bool CompositeFormat::TryFormat(std::string_view format, const std::vector<LocalizationParameter>& arguments,
                                std::string& out, std::string& error) {
    // Built apart from `out`, which therefore keeps its old content when the format turns out to
    // be bad.
    std::string result;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // A closing brace met here belongs to no placeholder, so it is valid only when doubled.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result.push_back('}');
                i += 2;
                continue;
            }
            error = BAD_FORMAT;
            return false;
        }
        if (c != '{') {
            result.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        int index = 0;
        if (!ReadNumber(format, i, index)) {
            error = BAD_FORMAT;
            return false;
        }
        SkipBlanks(format, i);
        // Zero means no padding. In "{0,6:N1}" the width is 6 and the specifier "N1", so 2.5
        // becomes "2.5" with three spaces in front; "{0,-6:N1}" puts them behind.
        int width = 0;
        bool left = false;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipBlanks(format, i);
            if (i < format.size() && format[i] == '-') {
                left = true;
                ++i;
            }
            if (!ReadNumber(format, i, width)) {
                error = BAD_FORMAT;
                return false;
            }
            SkipBlanks(format, i);
        }
        std::string specifier;
        if (i < format.size() && format[i] == ':') {
            ++i;
            // The specifier runs to the first closing brace, so it can't contain braces, not even
            // doubled ones.
            while (i < format.size() && format[i] != '}') {
                if (format[i] == '{') {
                    error = BAD_FORMAT;
                    return false;
                }
                specifier.push_back(format[i++]);
            }
        }
        // Catches both a text that ends inside a placeholder, such as "{0", and stray characters,
        // such as "{0x}". The size check has to come first.
        if (i >= format.size() || format[i] != '}') {
            error = BAD_FORMAT;
            return false;
        }
        ++i;
        // The index is tested once the placeholder is known to be well formed, so "{9" reports a
        // bad format and "{9}" a bad index.
        if (index < 0 || static_cast<std::size_t>(index) >= arguments.size()) {
            error = BAD_INDEX;
            return false;
        }
        std::string value;
        if (!TryFormatValue(arguments[static_cast<std::size_t>(index)], specifier, value, error))
            return false;
        // Measures decoded characters and not bytes, or text beyond ASCII would get too little
        // padding. A value longer than the width is never cut.
        auto length = static_cast<int>(Engine::Text::Utf8::Decode(value).size());
        if (length < width) {
            std::string padding(static_cast<std::size_t>(width - length), ' ');
            if (left) {
                value += padding;
            } else {
                value.insert(0, padding);
            }
        }
        result += value;
    }
    out = std::move(result);
    return true;
}

}  // namespace Core::Localization
