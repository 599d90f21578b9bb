#pragma once

#include <string>

#include "Core/Json/JsonConverter.h"

namespace Core::Json {

// A typed asset reference as its GUID text (its ToString()), read back through the
// reference class's one-string constructor.
template <class TReference>
class JsonConverterAssetReference : public JsonConverter<TReference> {
public:
    void Serialize(const TReference& value, JsonWriter& writer) const override {
        writer.String(value.ToString());
    }
    TReference Deserialize(std::string_view text) const override { return TReference(std::string(text)); }
};

}  // namespace Core::Json
