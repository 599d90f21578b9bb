#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Leaderboards/ILeaderboardModel.h"

namespace Game::Player {
class PlayerManager;
}

namespace Game::Leaderboards {

class ILeaderboardOwner;
class LeaderboardMachine;
class LeaderboardRecord;
class LeaderboardServer;

// Merges the leaderboard service's players (when the owner's settings use them and the
// service has an address) with bots (when they use them) into one leaderboard, keeps the
// player's figures in the record (the record's own score wins over the service's), and
// after the first success refreshes every Refresh seconds until disposed. A failed request
// adds no bots: with real players on, no leaderboard means none at all. The owner is held
// weakly: it owns the model. Main thread only.
class LeaderboardModel final : public ILeaderboardModel,
                               public std::enable_shared_from_this<LeaderboardModel> {
public:
    // Game seconds between attempts while offline or failing.
    static constexpr double RetryPeriod = 5.0;

    struct Services {
        std::shared_ptr<Game::Player::PlayerManager> player;
        std::shared_ptr<LeaderboardServer> server;
        std::shared_ptr<LeaderboardMachine> machine;
    };

    LeaderboardModel(Services services, std::weak_ptr<const ILeaderboardOwner> owner,
                     std::shared_ptr<LeaderboardRecord> record);
    ~LeaderboardModel() override;

    std::shared_ptr<Leaderboard> GetLeaderboard() const override;
    const std::shared_ptr<Leaderboard>& LeaderboardUpdate() const { return _update; }
    const std::shared_ptr<Leaderboard>& LeaderboardOrigin() const { return _origin; }
    bool IsJoined() const override;
    std::int32_t GetActualPlace(std::string_view board) const override;
    std::int32_t GetActualScore(std::string_view board) const override;
    std::int32_t GetVisualPlace(std::string_view board) const override;
    std::int32_t GetVisualScore(std::string_view board) const override;
    void AddActualScore(std::string_view board, std::int32_t score) override;
    void SetActualScore(std::string_view board, std::int32_t score) override;
    void FlushBoardScore(std::string_view board) override;
    void FlushLeaderboard() override;
    Engine::Tasks::Task<> Initialize() override;
    Engine::Tasks::Task<bool> Refresh() override;
    Engine::Tasks::Task<> Cleanup(bool everything) override;
    void Dispose() override;

    const std::shared_ptr<LeaderboardRecord>& Record() const { return _record; }
    // Whether real players are asked for: the owner wants them and the service has an address.
    bool UsesService() const;

private:
    Engine::Tasks::Task<> Background(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<std::shared_ptr<Leaderboard>> Update(std::shared_ptr<const ILeaderboardOwner> owner);
    Engine::Tasks::Task<std::shared_ptr<Leaderboard>> Real(std::shared_ptr<const ILeaderboardOwner> owner);
    std::shared_ptr<Leaderboard> Bots(std::shared_ptr<Leaderboard> leaderboard,
                                      const ILeaderboardOwner& owner);

    Services _services;
    std::weak_ptr<const ILeaderboardOwner> _owner;
    std::shared_ptr<LeaderboardRecord> _record;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    std::shared_ptr<Leaderboard> _update;
    std::shared_ptr<Leaderboard> _origin;
};

// Makes the models of the owners with the application's services.
class LeaderboardFactory final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(LeaderboardModel::Services services) { _services = std::move(services); }
    std::shared_ptr<ILeaderboardModel> Create(std::weak_ptr<const ILeaderboardOwner> owner,
                                              std::shared_ptr<LeaderboardRecord> record) const;

private:
    LeaderboardModel::Services _services;
};

}  // namespace Game::Leaderboards
