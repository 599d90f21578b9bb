#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Common/Base/InvariantText.h"

namespace Core::Common {

// A value of any type kept as its invariant text: the "object" of the dictionaries that
// trackers fill before converting them into Properties
// (OrderedDictionary<std::string, PropertyValue>). Built from null (nullptr, nullopt, an
// empty optional or pointer) it is null.
class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(std::nullptr_t) {}
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, PropertyValue>) PropertyValue(const T& value)
        : _text(ToInvariantText(value)) {}

    bool IsNull() const { return !_text.has_value(); }
    const std::optional<std::string>& Text() const { return _text; }
    // The text; the empty string for null.
    std::string ToString() const { return _text.value_or(std::string()); }

    friend bool operator==(const PropertyValue&, const PropertyValue&) = default;

private:
    std::optional<std::string> _text;
};

}  // namespace Core::Common
