/*
 * Writes both integers in full decimal, so nothing is rounded, and reads them back by position.
 * SplitComponents must deliver two parts, since neither index is checked here.
 */
#include "Core/Json/JsonConverterVector2Int.h"

#include <string>

#include "Core/Json/JsonText.h"

namespace Core::Json {

void JsonConverterVector2Int::Serialize(const Engine::Scene::Vec2Int& value, JsonWriter& writer) const {
    writer.String(std::to_string(value.x) + ";" + std::to_string(value.y));
}

Engine::Scene::Vec2Int JsonConverterVector2Int::Deserialize(std::string_view text) const {
    const auto parts = JsonText::SplitComponents(text, 2);
    return {JsonText::ParseIntComponent(parts[0]), JsonText::ParseIntComponent(parts[1])};
}

}  // namespace Core::Json
