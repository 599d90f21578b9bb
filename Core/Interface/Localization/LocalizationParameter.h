/*
 * Wraps values of unrelated C++ types in one variant; the constructors convert implicitly, so a
 * mixed argument list needs no wrapper names.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Core::Interface::Localization {

class LocalizationText;

// One value for a localized text's format placeholders: nothing, a flag, a number, a text,
// or a localized text of its own (localized before formatting).
class LocalizationParameter {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                               std::shared_ptr<const LocalizationText>>;

    LocalizationParameter() = default;
    LocalizationParameter(std::nullptr_t) {}
    LocalizationParameter(bool value) : _value(value) {}
    // Leaves bool to its own overload, so true stays a flag instead of becoming 1. Other integers
    // are stored as 64-bit signed.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) LocalizationParameter(T value)
        : _value(static_cast<std::int64_t>(value)) {}
    LocalizationParameter(double value) : _value(value) {}
    LocalizationParameter(float value) : _value(static_cast<double>(value)) {}
    LocalizationParameter(std::string value) : _value(std::move(value)) {}
    // A null char pointer gives an empty text, for which IsNull is false; a literal nullptr picks
    // the nullptr_t overload and is null.
    LocalizationParameter(const char* value) : _value(std::string(value ? value : "")) {}
    LocalizationParameter(std::shared_ptr<const LocalizationText> text) : _value(std::move(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    const Value& Get() const { return _value; }

    // The held kind counts too: integer 1 differs from double 1.0. Nested texts compare by
    // pointer, not by content.
    friend bool operator==(const LocalizationParameter&, const LocalizationParameter&) = default;

private:
    Value _value;
};

}  // namespace Core::Interface::Localization
