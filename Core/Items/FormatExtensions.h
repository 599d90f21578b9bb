#pragma once

#include <cstdint>
#include <string>

#include "Core/Interface/Items/Format.h"
#include "Core/Interface/Items/IPack.h"

namespace Core::Items {

// The text of a pack's amount, by the flags of Format.
class FormatExtensions {
public:
    FormatExtensions() = delete;

    static std::string Format(const Core::Interface::Items::ConstPackPtr& pack,
                              Core::Interface::Items::Format format);
    // "1 234 567"; the sign stands alone before the digits ("-123", "-123 456").
    static std::string FormatDigitGrouping(std::int64_t amount);
    // "1.2M", "999.9k", "-1.2k", "1k", "999": tenths cut, not rounded.
    static std::string FormatShortLiteral(std::int64_t amount);
};

}  // namespace Core::Items
