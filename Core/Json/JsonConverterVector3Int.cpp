/*
 * Writes three whole numbers separated by ";" and rebuilds the vector from the first three parts.
 * The order x, y, z must stay the same in both methods, as the text carries no names.
 */
#include "Core/Json/JsonConverterVector3Int.h"

#include <string>

#include "Core/Json/JsonText.h"

namespace Core::Json {

void JsonConverterVector3Int::Serialize(const Engine::Scene::Vec3Int& value, JsonWriter& writer) const {
    writer.String(std::to_string(value.x) + ";" + std::to_string(value.y) + ";" + std::to_string(value.z));
}

Engine::Scene::Vec3Int JsonConverterVector3Int::Deserialize(std::string_view text) const {
    const auto parts = JsonText::SplitComponents(text, 3);
    return {JsonText::ParseIntComponent(parts[0]), JsonText::ParseIntComponent(parts[1]),
            JsonText::ParseIntComponent(parts[2])};
}

}  // namespace Core::Json
