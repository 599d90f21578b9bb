#pragma once

#include "Core/Json/JsonConverter.h"
#include "Core/Json/Version.h"

namespace Core::Json {

// A version as its own text ("1.4", "1.4.2"); "2", a negative or non-numeric component,
// or more than four components fail the read.
class JsonConverterVersion : public JsonConverter<Version> {
public:
    void Serialize(const Version& value, JsonWriter& writer) const override;
    Version Deserialize(std::string_view text) const override;
};

}  // namespace Core::Json
