#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/Installer.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"

namespace Game::Quillon {

class DecorationRenderingConfig;
class EncouragingMessagesConfig;
class GameContinueConfig;
class GoalsConfig;
class QuillonAudioNotificationConfig;
class QuillonMechanicConfig;

// The level scene's bindings: the level context, its resource loader, the gameplay manager
// with its clock, goals and movement, every mechanic controller, the world layout and the
// configuration the scene hands over, and, where the interface is bound, the hint notice
// controllers. The cheat providers are bound by BindCheats, which admin builds call.
//
// The mechanic controllers act on the level's board, which the gameplay manager builds when
// the level starts: they are bound to be made on first request and the gameplay manager
// asks for them, in binding order, as soon as its board exists. The collaborators the scene
// must provide are the event dispatcher (the event layer), the level-play state context and
// the level-end contract (IGameplayWinLoseManager); the steering input (IJoystickInput),
// the start popups (ILevelNotices; none: the level starts without them) and the progression are
// taken when bound.
class QuillonInstaller final : public Engine::Container::Installer {
public:
    struct Settings {
        // Null: the built-in goal presentations.
        std::shared_ptr<GoalsConfig> goalsConfig;
        // Null: the built-in messages on the level's notice.
        std::shared_ptr<EncouragingMessagesConfig> encouragingMessagesConfig;
        // Each bound only when set.
        std::shared_ptr<GameContinueConfig> gameContinueConfig;
        std::shared_ptr<QuillonAudioNotificationConfig> audioNotificationConfig;
        // Each bound under its own concrete class.
        std::vector<std::shared_ptr<QuillonMechanicConfig>> mechanicConfigs;
        // Stored as the process-wide decoration rendering configuration (by Register).
        std::shared_ptr<DecorationRenderingConfig> decorationRenderingConfig;
        // The tuning of each bot kind the controllers receive.
        std::vector<BotConfig> botConfigs = DefaultBotConfigs();
        // The currency the coins pay out in.
        Core::Interface::Items::ItemReference hardCurrency{"", "Hard"};
    };

    QuillonInstaller() = default;
    explicit QuillonInstaller(Settings settings) : _settings(std::move(settings)) {}

    void InstallBindings(Engine::Container::Container& container) override;

    // The process-wide state every level scene uses: the slow-down trick's handler kind, the
    // hint notice templates and the decoration rendering configuration. Whoever composes the
    // process calls it once, before the first level scene. Unregister takes back the handler
    // kind and the configuration; the templates are the caller's to track.
    static void Register(const Settings& settings);
    static void Unregister();
    // The level's cheat lists (the gameplay's and the goals'), for admin builds.
    static void BindCheats(Engine::Container::Container& level);

    // The tuning used when the scene gives none: every bot kind at its usual speed.
    static std::vector<BotConfig> DefaultBotConfigs();
    // The messages used when the scene gives none.
    static std::shared_ptr<EncouragingMessagesConfig> DefaultEncouragingMessages();

private:
    Settings _settings;
};

}  // namespace Game::Quillon
