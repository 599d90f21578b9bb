/*
 * Reads the curves in two passes: JSON into plain strings, then each string through the curve
 * converter. List order is kept, so the index given to GetBehaviour is the position in the JSON
 * array.
 */
#include "Game/Leaderboards/BehaviourConfig.h"

#include <string>

#include "Core/Json/Json.h"
#include "Core/Lerp/JsonConverterAnimationCurve.h"

namespace Game::Leaderboards {

namespace {

struct Texts {
    std::vector<std::string> behaviours;
    template <class V>
    void Describe(V& v) {
        v("_behaviours", behaviours);
    }
};

}  // namespace

std::shared_ptr<BehaviourConfig> BehaviourConfig::FromJson(std::string_view text) {
    const auto texts = Core::Json::Json::Deserialize<Texts>(text);
    const Core::Lerp::JsonConverterAnimationCurve converter;
    std::vector<Engine::Animation::AnimationCurve> curves;
    curves.reserve(texts.behaviours.size());
    // An exception from the converter leaves before the config is made, so no partly filled one is
    // returned.
    for (const auto& curve : texts.behaviours) curves.push_back(converter.Deserialize(curve));
    return std::make_shared<BehaviourConfig>(std::move(curves));
}

}  // namespace Game::Leaderboards
