#pragma once

#include <string>
#include <typeinfo>

namespace Core::Json {

// Readable type names for error messages: "int32", "uint8", "double", "string", and the
// demangled C++ name of anything else ("Game::Shop::GiftOffer").
class JsonTypeName {
public:
    static std::string Of(const std::type_info& type);
};

}  // namespace Core::Json
