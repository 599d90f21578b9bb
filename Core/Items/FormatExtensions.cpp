/*
 * Turns a pack into the text of its amount. Format asks TryAmount whether the pack has a count; a
 * counted pack goes through one of three number formats, an UnlimitedPack shows its period as
 * time, and a pack of another kind has an empty body. The flags choose the format, and the plus
 * sign is put on last, in front of the finished body.
 */
#include "Core/Items/FormatExtensions.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Core/Common/Time/Time.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"

namespace Core::Items {

using Core::Interface::Items::HasBits;
using FormatFlags = Core::Interface::Items::Format;

namespace {

// Compares exact dynamic types, so a class derived from ConsumablePack or TransientPack is not
// counted here. The amount is written only when the result is true.
bool TryAmount(const Core::Interface::Items::IPack* pack, std::int64_t& amount) {
    if (pack == nullptr) return false;
    if (typeid(*pack) == typeid(ConsumablePack)) {
        amount = static_cast<const ConsumablePack&>(*pack).Amount();
        return true;
    }
    if (typeid(*pack) == typeid(TransientPack)) {
        amount = static_cast<const TransientPack&>(*pack).Amount();
        return true;
    }
    return false;
}

}  // namespace

std::string FormatExtensions::Format(const Core::Interface::Items::ConstPackPtr& pack, FormatFlags format) {
    std::int64_t amount = 0;
    const bool counted = TryAmount(pack.get(), amount);
    // Returns before the prefix step, so an amount of 1 gives no text at all, not a lone plus
    // sign.
    if (HasBits(format, FormatFlags::ExcludeOne) && counted && amount == 1) return {};

    std::string body;
    if (counted) {
        // DigitGrouping wins when ShortLiteral is set as well.
        if (HasBits(format, FormatFlags::DigitGrouping)) {
            body = FormatDigitGrouping(amount);
        } else if (HasBits(format, FormatFlags::ShortLiteral)) {
            body = FormatShortLiteral(amount);
        } else {
            body = std::to_string(amount);
        }
    } else if (pack && typeid(*pack) == typeid(UnlimitedPack)) {
        body = Core::Common::Time::Format(static_cast<const UnlimitedPack&>(*pack).Period(),
                                          Core::Common::TimeFormat::d_h_m_s_short, ":");
    }
    if (HasBits(format, FormatFlags::PrefixPlus)) body.insert(0, "+");
    return body;
}

std::string FormatExtensions::FormatDigitGrouping(std::int64_t amount) {
    // Grouping the digits alone keeps the sign out of the first group: "-123", not "- 123".
    const bool negative = amount < 0;
    std::string digits = std::to_string(amount);
    if (negative) digits.erase(0, 1);
    std::string text;
    // The first group takes the digits left over by threes: "1234567" has 7 digits, so head is 1.
    // For "123456" the remainder is 0 and head becomes 3, or the text would start with an empty
    // group and a space.
    const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, head);
    for (std::size_t i = head; i < digits.size(); i += 3) {
        text += ' ';
        text.append(digits, i, 3);
    }
    return negative ? "-" + text : text;
}

std::string FormatExtensions::FormatShortLiteral(std::int64_t amount) {
    // Negating after the cast to unsigned keeps the lowest int64 value defined; negating the
    // signed amount would overflow.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::uint64_t unit = 0;
    const char* letter = "";
    if (magnitude >= 1'000'000) {
        unit = 1'000'000;
        letter = "M";
    } else if (magnitude >= 1000) {
        unit = 1000;
        letter = "k";
    } else {
        return std::to_string(amount);
    }
    const std::uint64_t whole = magnitude / unit;
    // The remainder is below unit, so tenths stays within 0 to 9. For 1299: whole is 1, 299 * 10 /
    // 1000 is 2, the text "1.2k".
    const std::uint64_t tenths = magnitude % unit * 10 / unit;
    const std::string sign = amount < 0 ? "-" : "";
    if (tenths == 0) return fmt::format("{}{}{}", sign, whole, letter);
    return fmt::format("{}{}.{}{}", sign, whole, tenths, letter);
}

}  // namespace Core::Items
