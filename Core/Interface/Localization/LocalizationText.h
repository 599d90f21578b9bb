#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Localization/LocalizationParameter.h"

namespace Core::Interface::Localization {

// A localization key with the values for its format placeholders. A plain key converts into
// one with no parameters, so features pass keys wherever a text is expected.
class LocalizationText {
public:
    LocalizationText() = default;
    LocalizationText(std::string key) : _key(std::move(key)) {}
    LocalizationText(const char* key) : _key(key ? key : "") {}
    LocalizationText(std::string key, std::vector<LocalizationParameter> parameters)
        : _key(std::move(key)), _parameters(std::move(parameters)) {}
    // Any sequence of parameters, copied.
    template <class Range>
    requires requires(const Range& range) {
        range.begin();
        range.end();
        LocalizationParameter(*range.begin());
    } &&(!std::is_same_v<Range, std::vector<LocalizationParameter>>)LocalizationText(std::string key,
                                                                                     const Range& parameters)
        : _key(std::move(key)) {
        for (const auto& parameter : parameters) _parameters.emplace_back(parameter);
    }

    const std::string& Key() const { return _key; }
    const std::vector<LocalizationParameter>& Parameters() const { return _parameters; }
    // A non-empty key.
    bool IsValid() const { return !_key.empty(); }

    friend bool operator==(const LocalizationText&, const LocalizationText&) = default;

private:
    std::string _key;
    std::vector<LocalizationParameter> _parameters;
};

}  // namespace Core::Interface::Localization
