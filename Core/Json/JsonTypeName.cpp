#include "Core/Json/JsonTypeName.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Core::Json {

std::string JsonTypeName::Of(const std::type_info& type) {
    if (type == typeid(bool)) return "bool";
    if (type == typeid(std::int8_t)) return "int8";
    if (type == typeid(std::uint8_t)) return "uint8";
    if (type == typeid(std::int16_t)) return "int16";
    if (type == typeid(std::uint16_t)) return "uint16";
    if (type == typeid(std::int32_t)) return "int32";
    if (type == typeid(std::uint32_t)) return "uint32";
    if (type == typeid(long) || type == typeid(long long)) return "int64";
    if (type == typeid(unsigned long) || type == typeid(unsigned long long)) return "uint64";
    if (type == typeid(float)) return "float";
    if (type == typeid(double)) return "double";
    if (type == typeid(std::string)) return "string";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Core::Json
