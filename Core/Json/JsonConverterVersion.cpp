/*
 * Passes a version through its own text form; text that TryParse does not accept becomes
 * std::invalid_argument, so no default version is ever returned.
 */
#include "Core/Json/JsonConverterVersion.h"

#include <stdexcept>

namespace Core::Json {

void JsonConverterVersion::Serialize(const Version& value, JsonWriter& writer) const {
    writer.String(value.ToString());
}

Version JsonConverterVersion::Deserialize(std::string_view text) const {
    if (std::optional<Version> version = Version::TryParse(text)) return *version;
    throw std::invalid_argument("not a version");
}

}  // namespace Core::Json
