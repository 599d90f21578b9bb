#pragma once

#include "Core/Json/JsonConverter.h"
#include "Engine/Scene/Math.h"

namespace Core::Json {

// A colour as six upper-case hexadecimal digits RRGGBB (no "#", alpha left out): each
// channel times 255, rounded half to even and clamped, so (1, 0.5, 0) is FF8000. Reading
// takes HTML colour text without the "#" (RGB, RGBA, RRGGBB, RRGGBBAA); six digits read
// back with alpha 1. Text that is no colour reads as transparent black.
class JsonConverterColor : public JsonConverter<Engine::Scene::Color> {
public:
    void Serialize(const Engine::Scene::Color& value, JsonWriter& writer) const override;
    Engine::Scene::Color Deserialize(std::string_view text) const override;

    static std::string Format(const Engine::Scene::Color& value);
    static bool TryParseHtml(std::string_view text, Engine::Scene::Color& value);
};

}  // namespace Core::Json
