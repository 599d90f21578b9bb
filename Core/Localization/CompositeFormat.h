#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Localization/LocalizationParameter.h"

namespace Core::Localization {

// Composite format strings: "{0}", "{1,-8}", "{0:D3}"; "{{" and "}}" are literal braces.
// Texts come from content that may be downloaded, so a malformed text is an error result,
// never an exception or a read past the arguments.
class CompositeFormat {
public:
    CompositeFormat() = delete;

    // Placeholder indexes and alignments above this are refused.
    static constexpr int MAX_NUMBER = 1000000;

    // The formatted text in `out`, or false with the reason in `error`.
    static bool TryFormat(std::string_view format,
                          const std::vector<Core::Interface::Localization::LocalizationParameter>& arguments,
                          std::string& out, std::string& error);

    // One argument as a placeholder shows it ("" for none, "True"/"False", numbers in the
    // invariant culture); false with the reason for a specifier that does not apply.
    static bool TryFormatValue(const Core::Interface::Localization::LocalizationParameter& argument,
                               std::string_view specifier, std::string& out, std::string& error);
};

}  // namespace Core::Localization
