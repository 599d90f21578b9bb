#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Leaderboards/View/LeaderboardItem.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Engine::Scene {
class RectTransform;
}
namespace Engine::UI {
class ScrollRect;
}
namespace Game::Player {
class PlayerManager;
}

namespace Game::Leaderboards {

class ILeaderboardOwner;
class LeaderboardListView;
class LeaderboardMockView;
class LeaderboardUserView;

// The scrolling list of one board, with the player as a floating row kept inside the
// viewport. When the player's place changed since they last saw the board, Animate shows the
// list as it was and moves the row to the new place, counting and with a sound, while input
// is blocked. The figures come from the owner; the hosting screen flushes them afterwards.
// Main thread only.
class LeaderboardView : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    struct Parts {
        std::shared_ptr<Engine::UI::ScrollRect> scrollRect;
        std::shared_ptr<LeaderboardListView> listView;
        std::shared_ptr<LeaderboardUserView> playerView;
        Core::Interface::Audio::AudioReference placeChangeSound;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void SetServices(std::shared_ptr<Game::Player::PlayerManager> player,
                     std::shared_ptr<Core::Interface::Audio::IAudioManager> audio) {
        _player = std::move(player);
        _audio = std::move(audio);
    }
    // Held weakly, as they live in the view's tree; binds the scroll view's changes.
    void SetParts(const Parts& parts);

    const std::shared_ptr<const ILeaderboardOwner>& Owner() const { return _owner; }
    const std::string& Board() const { return _board; }

    Engine::Tasks::Task<> Initialize(std::shared_ptr<const ILeaderboardOwner> owner, std::string board,
                                     Engine::Tasks::CancellationToken token = {});
    LeaderboardItems GenerateItems() const;
    Engine::Tasks::Task<> Animate(Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> AnimateScrollPosition(Engine::Tasks::CancellationToken token = {});
    virtual Engine::Tasks::Task<> AnimateChangePosition(Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> AnimatePlayerChange(std::shared_ptr<Engine::Scene::RectTransform> source,
                                              std::shared_ptr<Engine::Scene::RectTransform> target,
                                              float duration, Engine::Tasks::CancellationToken token = {});
    void ScrollToPlayer();
    void OnScrolled(Engine::Scene::Vec2 move);

    // The placeholder the floating row is pinned to; none until an animation has run.
    std::shared_ptr<LeaderboardMockView> PlayerMock() const { return _playerMock; }

protected:
    virtual void GenerateExtras(LeaderboardItems& /*items*/) const {}
    std::shared_ptr<LeaderboardListView> ListView() const;
    const std::shared_ptr<Core::Interface::Audio::IAudioManager>& Audio() const { return _audio; }
    void OnDestroy() override;

private:
    struct Figures {
        std::int32_t visualPlace = 0;
        std::int32_t visualScore = 0;
        std::int32_t actualPlace = 0;
        std::int32_t actualScore = 0;
    };
    Figures PlayerFigures() const;
    std::shared_ptr<LeaderboardUser> PlayerItem(std::int32_t place, std::int32_t score) const;
    std::shared_ptr<Core::Rewards::Reward> RewardOf(std::int32_t place) const;
    // The first active placeholder shown (the old place) and the first hidden (the new place).
    std::pair<std::shared_ptr<LeaderboardMockView>, std::shared_ptr<LeaderboardMockView>> Placeholders()
        const;

    std::shared_ptr<Game::Player::PlayerManager> _player;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    std::weak_ptr<Engine::UI::ScrollRect> _scrollRect;
    std::weak_ptr<LeaderboardListView> _listView;
    std::weak_ptr<LeaderboardUserView> _playerView;
    Core::Interface::Audio::AudioReference _placeChangeSound;
    std::shared_ptr<const ILeaderboardOwner> _owner;
    std::string _board;
    std::shared_ptr<LeaderboardMockView> _playerMock;
};

}  // namespace Game::Leaderboards
