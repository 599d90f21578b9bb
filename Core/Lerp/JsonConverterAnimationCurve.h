#pragma once

#include "Core/Json/JsonConverter.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Core::Lerp {

// A curve as its keys in time order, "|" between keys and each key "time;value" or
// "time;value;inTangent;outTangent" in the vector texts' number form (tangents default to 0,
// "Infinity" holds a step): "0;0;0;2 | 1;1;0;0". Writing always gives the four parts. An empty
// text is a curve without keys; a key with another number of parts, or a part that is no
// number, fails. Wrap modes are not stored: a curve read holds its ends (Clamp).
class JsonConverterAnimationCurve : public Core::Json::JsonConverter<Engine::Animation::AnimationCurve> {
public:
    void Serialize(const Engine::Animation::AnimationCurve& value,
                   Core::Json::JsonWriter& writer) const override;
    Engine::Animation::AnimationCurve Deserialize(std::string_view text) const override;
};

}  // namespace Core::Lerp
