#pragma once

#include <memory>

namespace Core::Fly {
class FlyReactionBase;
}
namespace Core::Items::UI {
class ItemWidget;
}
namespace Engine::Animation {
struct AnimatorController;
}

namespace Game::HUD {

// How a HUD counter answers the flights of its items: its icon swells a little as each
// projectile lands ("React", with a clink) and once more when the last has landed
// ("Complete"). The counter's widget stays the flights' landing anchor.
class CounterReactions {
public:
    // The clink of a landing ("Audio/PickUp").
    static constexpr const char* LandSound = "b7a10000000040000000000000b10101";
    static constexpr const char* ReactState = "React";
    static constexpr const char* CompleteState = "Complete";

    CounterReactions() = delete;

    static std::shared_ptr<const Engine::Animation::AnimatorController> Controller();
    // Gives the reaction its sound and an animator on the counter's icon.
    static void Dress(Core::Fly::FlyReactionBase& reaction, const Core::Items::UI::ItemWidget& counter);
};

}  // namespace Game::HUD
