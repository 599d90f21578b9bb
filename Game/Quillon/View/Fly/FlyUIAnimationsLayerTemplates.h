#pragma once

#include <memory>

namespace Core::Fly {
class FlyAnimations;
}

namespace Game::Quillon {

// The fly animations layer and the projectiles it flies, built in code in the look of the game.
class FlyUIAnimationsLayerTemplates {
public:
    FlyUIAnimationsLayerTemplates() = delete;

    // The projectile of the goals' "Goal" flights. Templates built in code are registered under
    // their reference's GUID, so the layer's pool finds them without a catalog entry.
    static constexpr const char* GoalItem = "f1a70000000040000000000000000101";

    // Registers the layer under FlyUIAnimationsLayerInjection::Address, flying "Goal" with the
    // animation of that name from `animations` (none: a straight flight), and its projectile.
    static void Register(const std::shared_ptr<const Core::Fly::FlyAnimations>& animations);
};

}  // namespace Game::Quillon
