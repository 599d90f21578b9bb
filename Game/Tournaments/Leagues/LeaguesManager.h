#pragma once

#include <memory>
#include <string>

#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Player {
class PlayerManager;
}

namespace Game::Tournaments::Leagues {

class LeaguesModel;

// The win screen's league row of an active run.
class LeaguePlaceholderInjection final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* Root = "winscreen.top";

    LeaguePlaceholderInjection(std::shared_ptr<LeaguesModel> leagues, std::string nickname,
                               std::string avatar, std::string frame, Core::Common::AssetKey key,
                               std::string instanceID);

    const std::shared_ptr<LeaguesModel> Leagues;
    const std::string Nickname;
    const std::string Avatar;
    const std::string Frame;
};

// Holds the one leagues run for those not given it (the win screen, the reminders); the
// first run registered stays until it leaves. The run is held weakly: its controller owns it.
class LeaguesManager : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetPlayer(std::shared_ptr<Game::Player::PlayerManager> player) { _player = std::move(player); }

    std::shared_ptr<LeaguesModel> Leagues() const { return _leagues.lock(); }
    void Register(const std::shared_ptr<LeaguesModel>& model);
    void Unregister(const LeaguesModel* model);
    // The league row while the registered run is Active; false and none otherwise.
    bool TryGetPlaceholderInjection(std::shared_ptr<LeaguePlaceholderInjection>& injection) const;

private:
    std::shared_ptr<Game::Player::PlayerManager> _player;
    std::weak_ptr<LeaguesModel> _leagues;
};

}  // namespace Game::Tournaments::Leagues
