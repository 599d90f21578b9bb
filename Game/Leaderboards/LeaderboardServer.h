#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardProfile.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Quorrel {
class RequestService;
class ServerConfig;
}  // namespace Core::Quorrel
namespace Game::Player {
class PlayerManager;
}

namespace Game::Leaderboards {

class BoardData;
class ILeaderboardOwner;

// The server-configuration name of the leaderboard service.
class Server {
public:
    static constexpr const char* Leaderboard = "Leaderboard";
};

// The client of the leaderboard service: joins the player to a tournament's leaderboard
// (insert), reads it (select), sends the player's scores (update) and leaves it (remove).
// Every answer is a Leaderboard or null; failures are logged, never raised. For one
// tournament at most one insert, select or update is in flight: a call made meanwhile
// sends nothing and gets the pending call's answer. Set-up (after the profile) drops
// leaderboards that ended a week ago and preloads the running ones, so that the first
// select of each after launch is answered from memory. Without a server address nothing is
// sent and every call yields null. Main thread only.
class LeaderboardServer final : public Core::Interface::Setup::ISetupable,
                                public Engine::Container::IInjectable,
                                public std::enable_shared_from_this<LeaderboardServer> {
public:
    enum class Method { Insert = 0, Select = 1, Update = 2 };
    using Result = std::shared_ptr<Leaderboard>;
    using ScoreData = std::vector<std::pair<std::string, std::shared_ptr<BoardData>>>;

    // Longest wait for one exchange; the request layer makes up to three, so a call ends
    // within AttemptTimeout * 3 seconds.
    static constexpr int AttemptTimeout = 10;
    // How long set-up waits for the preloads of running tournaments, in game seconds.
    static constexpr double PreloadWait = 3.0;
    // A preload is refused when the game clock has moved back more than this since.
    static constexpr std::int64_t PreloadSlack = 60;

    struct Parts {
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profile;
        std::shared_ptr<Game::Player::PlayerManager> player;
        std::shared_ptr<Core::Quorrel::ServerConfig> servers;
        std::shared_ptr<Core::Quorrel::RequestService> requests;
        int attemptTimeout = AttemptTimeout;
    };

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    void Inject(Engine::Container::Injector& injector) override;
    void Set(Parts parts) { _parts = std::move(parts); }

    Engine::Tasks::Task<bool> Setup() override;

    // Whether the service has an address in the current environment.
    bool IsConfigured() const;

    Engine::Tasks::Task<Result> Insert(std::shared_ptr<const ILeaderboardOwner> owner);
    Engine::Tasks::Task<Result> Select(std::shared_ptr<const ILeaderboardOwner> owner,
                                       std::string leaderboardID);
    Engine::Tasks::Task<Result> Update(std::shared_ptr<const ILeaderboardOwner> owner,
                                       std::string leaderboardID, ScoreData data);
    // With an empty or white-space id the body alone names the player.
    Engine::Tasks::Task<> Remove(std::shared_ptr<const ILeaderboardOwner> owner, std::string leaderboardID);
    Engine::Tasks::Task<> Preload(LeaderboardInfo info);

    std::shared_ptr<LeaderboardProfile> Profile() const;
    // The body of an insert, select or update.
    std::string Body(const std::string& tournament, const std::string& playerID,
                     const std::map<std::string, std::int32_t>& data) const;
    static const char* Name(Method method);

private:
    using Pending = std::shared_ptr<Engine::Tasks::CompletionSource<Result>>;

    Engine::Tasks::Task<Result> Request(Method method, std::string tournament, std::string leaderboardID,
                                        std::string body);
    std::string Url(Method method, const std::string& leaderboardID) const;
    void Persist(const ILeaderboardOwner& owner, const Result& result) const;

    Parts _parts;
    std::map<std::string, std::pair<std::int64_t, Result>> _preloads;
    std::map<std::string, Pending> _queue;
};

}  // namespace Game::Leaderboards
