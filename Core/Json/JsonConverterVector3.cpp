/*
 * Carries x, y and z through text in that fixed order, using the same component helpers as the
 * two-part vector. SplitComponents is asked for three parts because parts[2] is read without a
 * size check.
 */
#include "Core/Json/JsonConverterVector3.h"

#include <string>

#include "Core/Json/JsonText.h"

namespace Core::Json {

void JsonConverterVector3::Serialize(const Engine::Scene::Vec3& value, JsonWriter& writer) const {
    writer.String(JsonText::FormatComponent(value.x) + ";" + JsonText::FormatComponent(value.y) + ";" +
                  JsonText::FormatComponent(value.z));
}

Engine::Scene::Vec3 JsonConverterVector3::Deserialize(std::string_view text) const {
    const auto parts = JsonText::SplitComponents(text, 3);
    return {JsonText::ParseFloatComponent(parts[0]), JsonText::ParseFloatComponent(parts[1]),
            JsonText::ParseFloatComponent(parts[2])};
}

}  // namespace Core::Json
