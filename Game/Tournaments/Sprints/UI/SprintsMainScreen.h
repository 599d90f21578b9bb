#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"
#include "Game/Tournaments/TournamentScreenModels.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Interface::GameState {
class IHUDManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class Timer;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI
namespace Game::Interface::GameFlow {
class ICoreRunner;
}
namespace Game::Player {
class PlayerManager;
}

namespace Game::Tournaments::Sprints {

class SprintsModel;
class SprintsParticipantProgressView;
class SprintsParticipantView;
class SprintsRewardView;

// The race: one lane per racer, each boat climbing to the finish as its score nears the
// target, chests on the leading lanes and place badges on the finished ones. Each opening
// starts from what the last one showed, animates every lane to the current scores and keeps
// them as seen.
class SprintsMainScreen final : public Core::UI::Window<TournamentLeaderboardScreenModel> {
public:
    using Lane = std::shared_ptr<SprintsParticipantProgressView>;

    struct Views {
        std::shared_ptr<Engine::UI::CanvasGroup> group;
        Core::Interface::Audio::AudioReference music;
        std::shared_ptr<Core::UI::Timer> timer;
        std::shared_ptr<Core::Localization::LocalizationModule> description;
        std::shared_ptr<Engine::UI::Text> levelsText;
        std::shared_ptr<SprintsParticipantView> playerView;
        std::vector<std::shared_ptr<SprintsParticipantView>> opponentsView;
        Lane playerProgressView;
        std::vector<Lane> opponentsProgressView;
        std::vector<std::shared_ptr<SprintsRewardView>> rewards;
        std::vector<std::shared_ptr<Engine::Scene::GameObject>> rewardPlaceholders;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& Parts() const { return _views; }
    void Inject(Engine::Container::Injector& injector) override;

    void OnInfoClick();
    void OnPlayClick();
    void OnBackButton() override;
    void OnCloseClick() override;
    // The chests on the leading lanes: finished first, then by score, the player's lane
    // winning ties, then the lanes nearer the middle.
    void UpdateRewardPositions();
    // True once this opening's race has played and its scores are kept as seen.
    bool RacePlayed() const { return _played; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    // The parts are the window's own children: let them go with it.
    void OnDestroyed() override { _views = {}; }

private:
    std::shared_ptr<SprintsModel> Sprint() const;
    Lane LaneOf(const std::string& id, bool player) const;
    Engine::Tasks::Task<> AnimateProgress(Engine::Tasks::CancellationToken token);

    Views _views;
    std::shared_ptr<Game::Player::PlayerManager> _player;
    std::shared_ptr<Game::Interface::GameFlow::ICoreRunner> _coreRunner;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::Interface::GameState::IHUDManager> _hud;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    bool _inAnimation = false;
    bool _played = false;
};

// The race's rules.
class SprintsInfoWindow final : public Core::UI::Window<SprintsInfoWindowModel> {};

}  // namespace Game::Tournaments::Sprints
