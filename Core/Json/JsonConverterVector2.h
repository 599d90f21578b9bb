#pragma once

#include "Core/Json/JsonConverter.h"
#include "Engine/Scene/Math.h"

namespace Core::Json {

// A 2D float vector as "x;y": each component rounded to three decimals, ties to even, and
// written with at most 15 significant digits ((1.23456, -2) is "1.235;-2", (0.0625,
// 0.1875) is "0.062;0.188"). Reading splits at ";" and takes the first two parts; fewer
// parts, or a part that is no number, fail. Group separators are refused: "1,5;2" is an
// error, not x = 15.
class JsonConverterVector2 : public JsonConverter<Engine::Scene::Vec2> {
public:
    void Serialize(const Engine::Scene::Vec2& value, JsonWriter& writer) const override;
    Engine::Scene::Vec2 Deserialize(std::string_view text) const override;
};

}  // namespace Core::Json
