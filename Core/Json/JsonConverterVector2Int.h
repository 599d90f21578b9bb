#pragma once

#include "Core/Json/JsonConverter.h"
#include "Engine/Scene/Math.h"

namespace Core::Json {

// A 2D integer vector as "{0};{1}" ("3;-5"). Reading splits at ";" and takes the first
// two parts ("4;5;6" is (4, 5), "4" fails); a point or an exponent is accepted when the
// value is whole; group separators are refused.
class JsonConverterVector2Int : public JsonConverter<Engine::Scene::Vec2Int> {
public:
    void Serialize(const Engine::Scene::Vec2Int& value, JsonWriter& writer) const override;
    Engine::Scene::Vec2Int Deserialize(std::string_view text) const override;
};

}  // namespace Core::Json
