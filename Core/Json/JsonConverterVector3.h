#pragma once

#include "Core/Json/JsonConverter.h"
#include "Engine/Scene/Math.h"

namespace Core::Json {

// A 3D float vector as "x;y;z", in the form of JsonConverterVector2.
class JsonConverterVector3 : public JsonConverter<Engine::Scene::Vec3> {
public:
    void Serialize(const Engine::Scene::Vec3& value, JsonWriter& writer) const override;
    Engine::Scene::Vec3 Deserialize(std::string_view text) const override;
};

}  // namespace Core::Json
