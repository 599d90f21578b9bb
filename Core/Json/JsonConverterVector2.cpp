/*
 * Joins two formatted components with ";" and splits them again. SplitComponents has to deliver
 * both parts or fail, because they are indexed here without a size check.
 */
#include "Core/Json/JsonConverterVector2.h"

#include <string>

#include "Core/Json/JsonText.h"

namespace Core::Json {

void JsonConverterVector2::Serialize(const Engine::Scene::Vec2& value, JsonWriter& writer) const {
    writer.String(JsonText::FormatComponent(value.x) + ";" + JsonText::FormatComponent(value.y));
}

Engine::Scene::Vec2 JsonConverterVector2::Deserialize(std::string_view text) const {
    const auto parts = JsonText::SplitComponents(text, 2);
    return {JsonText::ParseFloatComponent(parts[0]), JsonText::ParseFloatComponent(parts[1])};
}

}  // namespace Core::Json
