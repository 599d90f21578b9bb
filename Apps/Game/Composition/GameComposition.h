#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Container {
class Container;
}
namespace Core::Events {
class EventDispatcher;
}
namespace Core::Quorrel {
class ServerConfig;
}
namespace Engine::Net {
class HttpClient;
}
namespace Engine::Audio {
class AudioSystem;
}

namespace Apps::Game::Composition {

class RegistrationScope;

// The composition root of the application: the root ("Static") and application
// ("Project") containers with every built service, the launcher and bootstrap scenes, the
// scenes and templates of the game's states, and the game's installer with the starter that
// takes the game from the boot state to its first state.
class GameComposition {
public:
    static constexpr const char* LauncherScene = "Launcher";
    static constexpr const char* BootstrapScene = "Bootstrap";
    // The catalog address of the localization settings asset (fonts and tables).
    static constexpr const char* LocalizationSettings = "Localization/LocalizationSettings";
    // The catalog address of the action queue's settings (groups and priority rows).
    static constexpr const char* ActionQueueSettings = "ActionQueue/ActionQueueSettings";
    // The catalog address of the feature unlock settings asset.
    static constexpr const char* FeatureUnlockSettings = "FeatureUnlock/FeatureUnlockSettings";
    // The catalog address of the game's item configuration (currencies, items, initial grant).
    static constexpr const char* ItemSettings = "Items/ItemConfig";
    // The catalog address of the game's balance: the level list and the home-visit levels.
    static constexpr const char* Balance = "Balance/BalanceConfig";
    // The catalog address of the ad configuration (the placements the game calls).
    static constexpr const char* AdvertSettings = "Advert/AdvertConfig";
    static constexpr const char* AttributionSettings = "Attribution/AttributionSettings";
    // The leaderboard bots' behaviour curves.
    static constexpr const char* LeaderboardBehaviours = "Leaderboards/BehaviourConfig";
    static constexpr const char* TournamentCatalog = "Tournaments/TournamentCatalog";
    static constexpr const char* CrashReportSettings = "Diagnostics/CrashReportSettings";
    // The catalog address of the server configuration (the services' addresses per server
    // environment), read before the containers exist.
    static constexpr const char* ServerSettings = "Common/ServerConfig";

    // The shipped server configuration of the content folder; none when the folder has none.
    // With `staging` the run uses the staging addresses without storing that choice.
    static std::shared_ptr<Core::Quorrel::ServerConfig> LoadServerConfig(const std::string& contentFolder,
                                                                         bool staging);

    // Builds the containers and registers the scenes; Start loads the launcher scene. The
    // server configuration names the live-ops service; without one no server is contacted.
    // The audio playback controller plays on `audio` (the host's mixer), or on a silent
    // mixer of its own when none is given.
    static std::shared_ptr<GameComposition> Build(
        std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig = nullptr,
        std::shared_ptr<Engine::Audio::AudioSystem> audio = nullptr);
    ~GameComposition();

    void Start();
    // The application events sent so far ("ApplicationEventSignal.INITIAL" ...), in order.
    const std::vector<std::string>& ApplicationEvents() const;
    bool Started() const;
    const std::shared_ptr<Engine::Container::Container>& Project() const { return _project; }
    // The container of the current state's scene; null between states and before the first.
    std::shared_ptr<Engine::Container::Container> StateContainer() const;
    // The simple class name of the current state ("CoreState"); empty before the first.
    std::string StateName() const;
    // A state change is under way.
    bool InTransition() const;
    // Tears the containers down (the profile saves once more on the quit event).
    void Shutdown();

private:
    GameComposition() = default;
    void AttachTicks();
    struct Journal;
    std::shared_ptr<Engine::Net::HttpClient> _http;
    std::shared_ptr<Engine::Audio::AudioSystem> _audio;
    std::shared_ptr<Engine::Container::Container> _root;
    std::shared_ptr<Engine::Container::Container> _project;
    std::shared_ptr<Journal> _journal;
    struct Ticks;
    std::shared_ptr<Ticks> _ticks;
    // What Build wrote into process-wide registries, undone by Shutdown.
    std::shared_ptr<RegistrationScope> _registrations;
};

}  // namespace Apps::Game::Composition
