#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}

namespace Core::UI {

class BurstAnimator;
class ClickTimeoutButton;
class ProgressBar;
class Timer;

// The countdown, progress and counter widgets built in code in the look of the game, for
// feature screens to place: sizes are at the reference resolution, positions relative to
// the parent's centre.
class ProgressViews {
public:
    ProgressViews() = delete;

    // A dark pill with a bold white countdown.
    static std::shared_ptr<Timer> TimerLabel(const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                             Engine::Scene::Vec2 position, Engine::Scene::Vec2 size);
    // A dark rounded track with a mint fill growing from the left.
    static std::shared_ptr<ProgressBar> Bar(const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                            Engine::Scene::Vec2 position, Engine::Scene::Vec2 size);
    // A coin with a bold number beside it, in digit groups.
    static std::shared_ptr<BurstAnimator> CoinCounter(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 position,
        Engine::Scene::Vec2 size);
    // A green main-action button with a darker bottom edge and white text.
    static std::shared_ptr<ClickTimeoutButton> PrimaryButton(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, const std::string& text,
        Engine::Scene::Vec2 position, Engine::Scene::Vec2 size);

    struct Card {
        std::shared_ptr<Engine::Scene::GameObject> root;
        std::shared_ptr<Timer> timer;
        std::shared_ptr<ProgressBar> bar;
        std::shared_ptr<BurstAnimator> counter;
        std::shared_ptr<ClickTimeoutButton> button;
    };
    // A white panel with a title band, holding one of each widget: the event card of a
    // feature screen.
    static Card EventCard(const std::shared_ptr<Engine::Scene::GameObject>& parent, const std::string& title);
};

}  // namespace Core::UI
