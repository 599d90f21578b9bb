#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"

namespace Game::Leaderboards {

// The bots' behaviour curves: each maps a bot's progress in [0, 1] to the share of its
// target reached.
//     {"_behaviours": ["0;0;1;1 | 1;1;1;1", ...]}
class BehaviourConfig {
public:
    BehaviourConfig() = default;
    explicit BehaviourConfig(std::vector<Engine::Animation::AnimationCurve> behaviours)
        : _behaviours(std::move(behaviours)) {}

    // Each curve in the text form of Core::Lerp::JsonConverterAnimationCurve; JsonException
    // on broken text or a broken curve.
    static std::shared_ptr<BehaviourConfig> FromJson(std::string_view text);

    int Count() const { return static_cast<int>(_behaviours.size()); }
    // Null when the index is outside the list.
    const Engine::Animation::AnimationCurve* GetBehaviour(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return &_behaviours[static_cast<std::size_t>(index)];
    }

private:
    std::vector<Engine::Animation::AnimationCurve> _behaviours;
};

}  // namespace Game::Leaderboards
