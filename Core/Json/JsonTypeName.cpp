/*
 * Compares the type_info with bool, the number types and std::string one by one, and leaves the
 * rest to the engine's TypeName.
 */
#include "Core/Json/JsonTypeName.h"

#include <cstdint>

#include "Engine/Text/TextUtil.h"

namespace Core::Json {

std::string JsonTypeName::Of(const std::type_info& type) {
    if (type == typeid(bool)) return "bool";
    if (type == typeid(std::int8_t)) return "int8";
    if (type == typeid(std::uint8_t)) return "uint8";
    if (type == typeid(std::int16_t)) return "int16";
    if (type == typeid(std::uint16_t)) return "uint16";
    if (type == typeid(std::int32_t)) return "int32";
    if (type == typeid(std::uint32_t)) return "uint32";
    // Both long and long long are tested because std::int64_t is an alias of only one, while the
    // two stay distinct types.
    if (type == typeid(long) || type == typeid(long long)) return "int64";
    if (type == typeid(unsigned long) || type == typeid(unsigned long long)) return "uint64";
    if (type == typeid(float)) return "float";
    if (type == typeid(double)) return "double";
    if (type == typeid(std::string)) return "string";
    return Engine::Text::TypeName(type);
}

}  // namespace Core::Json
