#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Fly/FlyAnimation.h"

namespace Core::Fly {

// The fly animations callers can ask for by name.
class FlyAnimations {
public:
    FlyAnimations() = default;
    explicit FlyAnimations(std::vector<std::shared_ptr<FlyAnimation>> animations)
        : _animations(std::move(animations)) {}

    // The first animation, in list order, whose name equals animName exactly.
    bool TryGetAnimation(std::string_view animName, std::shared_ptr<FlyAnimation>& animation) const {
        for (const auto& candidate : _animations) {
            if (candidate && candidate->Name() == animName) {
                animation = candidate;
                return true;
            }
        }
        animation = nullptr;
        return false;
    }

    const std::vector<std::shared_ptr<FlyAnimation>>& Animations() const { return _animations; }

    template <class V>
    void Describe(V& v) {
        v("Animations", _animations);
    }

private:
    std::vector<std::shared_ptr<FlyAnimation>> _animations;
};

}  // namespace Core::Fly
