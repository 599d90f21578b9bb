#include "Core/Common/Base/InvariantText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Core::Common {
namespace {

// Lays out the shortest round-trip digits the way the general format does: fixed while
// the point falls within maxDigits digits (and not more than three zeros after it),
// scientific with a signed exponent of at least two digits otherwise.
template <class T>
std::string FormatShortest(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    std::string out;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, ePos)) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    const auto expText = text.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (negative) out.push_back('-');
    if (digits == "0") {
        out.push_back('0');
        return out;
    }

    // scale: the number of digits before the decimal point (value = 0.ddd x 10^scale).
    const int scale = exponent + 1;
    const int maxDigits = std::max(static_cast<int>(digits.size()), precision);
    const int count = static_cast<int>(digits.size());
    if (scale > maxDigits || scale < -3) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        const int e = scale - 1;
        out.push_back('E');
        out.push_back(e < 0 ? '-' : '+');
        const int magnitude = std::abs(e);
        if (magnitude < 10) out.push_back('0');
        out.append(std::to_string(magnitude));
    } else if (scale <= 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-scale), '0');
        out.append(digits);
    } else if (scale >= count) {
        out.append(digits);
        out.append(static_cast<std::size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
    }
    return out;
}

}  // namespace

std::string FormatInvariant(double value) {
    return FormatShortest(value, 15);
}

std::string FormatInvariant(float value) {
    return FormatShortest(value, 7);
}

std::string FormatInvariant(std::int64_t value) {
    return std::to_string(value);
}

std::string FormatInvariant(std::uint64_t value) {
    return std::to_string(value);
}

}  // namespace Core::Common
