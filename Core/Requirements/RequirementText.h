#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Json/JsonDescribe.h"

namespace Core::Requirements {

// Texts of nodes for ids and log lines.
class RequirementText {
public:
    // The class's simple name ("RequirementCoreLevel").
    static std::string ShortName(const std::type_info& type);
    // The simple name without its leading "Requirement" ("CoreLevel").
    static std::string ParameterOf(const std::type_info& type);
    // The node's ToString, or its class's short name when that is empty; "null" for none.
    static std::string Of(const Core::Interface::Requirements::IRequirement* requirement);

    // A target as invariant text: "True"/"False", numbers in their shortest round-trip
    // form, an enum's member name where it has names (else its number).
    template <class T>
    static std::string Invariant(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (Core::Json::NamedEnum<T>) {
                return std::string(JsonEnumNames(value).TextOf(value));
            } else {
                return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", value);
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else {
            return ShortName(typeid(T));
        }
    }
};

}  // namespace Core::Requirements
