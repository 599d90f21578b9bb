#pragma once

#include "Core/Json/JsonConverter.h"
#include "Engine/Scene/Math.h"

namespace Core::Json {

// A 3D integer vector as "{0};{1};{2}", in the form of JsonConverterVector2Int.
class JsonConverterVector3Int : public JsonConverter<Engine::Scene::Vec3Int> {
public:
    void Serialize(const Engine::Scene::Vec3Int& value, JsonWriter& writer) const override;
    Engine::Scene::Vec3Int Deserialize(std::string_view text) const override;
};

}  // namespace Core::Json
