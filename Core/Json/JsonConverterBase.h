#pragma once

#include <typeinfo>

namespace Core::Json {

class JsonWriter;

// The type-erased face of a value converter, through which converters handed to the
// facade apply to every value of their type (Json::Serialize with converters).
class JsonConverterBase {
public:
    virtual ~JsonConverterBase() = default;
    virtual bool CanConvert(const std::type_info& type) const = 0;
    // Writes the value, which is of a type CanConvert accepted.
    virtual void WriteErased(JsonWriter& writer, const void* value) const = 0;
};

}  // namespace Core::Json
