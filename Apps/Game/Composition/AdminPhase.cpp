/*
 * Adds the admin-only part of the game to the project container: automation, the cheat panel, the
 * features' cheats, the log upload and the level editor. InstallAdmin is the single gate, and its
 * answer travels on to the later phases, which use it to decide about their own admin parts.
 * Services that need others are bound through factories, so their dependencies are resolved when
 * the service is made and not while this phase runs. Registrations that live outside the container
 * go through the scope, which undoes them at shutdown.
 */
#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/RegistrationScope.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Panel/CheatPanelInstaller.h"
#include "Core/Admin/Upload/ChatFileUploader.h"
#include "Core/Admin/Upload/LogUploadCheatProvider.h"
#include "Core/Analytics/AnalyticsInstaller.h"
#include "Core/Automation/AutomationInstaller.h"
#include "Core/Cache/CacheInstaller.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Diagnostics/DiagnosticsManagerInstaller.h"
#include "Core/Haptic/HapticInstaller.h"
#include "Core/HardSoftUpdate/HardSoftUpdateInstaller.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Localization/LocalizationInstaller.h"
#include "Core/Notifications/NotificationInstaller.h"
#include "Core/Profile/ProfileInstaller.h"
#include "Core/Quorrel/QuorrelInstaller.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Container/Container.h"
#include "Engine/Prefs/Preferences.h"
#include "Game/Admin/MasterWindow.h"
#include "Game/App/GameInstaller.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorProjectInstaller.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkitSource.h"
#include "Game/DailyQuest/DailyQuestInstaller.h"
#include "Game/Hint/HintInstaller.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/Marketing/MarketingInstaller.h"
#include "Game/Progression/ProgressionInstaller.h"
#include "Game/Quillon/Config/BalanceConfig.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/RateUs/RateUsInstaller.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "Game/Winstreak/WinstreakInstaller.h"

namespace Apps::Game::Composition::Phases {

namespace {

// The level server's address as the balance configuration names it.
class BalanceLevelsServer final : public ::Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider {
public:
    // The configuration must not be null, as the getter uses it unchecked.
    explicit BalanceLevelsServer(std::shared_ptr<const ::Game::Quillon::BalanceConfig> balance)
        : _balance(std::move(balance)) {}
    // Asks the configuration on each call and keeps no copy of the address here.
    const std::string& LevelsServerUrl() const override { return _balance->LevelsServerUrl(); }

private:
    // Shared ownership keeps the configuration alive for as long as this provider exists.
    std::shared_ptr<const ::Game::Quillon::BalanceConfig> _balance;
};

// The profile upload over the game's HTTP client, to the chat channel that this device's
// preferences name (the token is never part of the build).
void BindUpload(Engine::Container::Container& project) {
    using Core::Admin::Upload::LogUploadCheatProvider;
    // Bound under its own type and as a cheat provider; the second is what lets the panel list it
    // with the others.
    project.Bind<LogUploadCheatProvider, Core::Admin::ICheatProvider>()
        .FromFactory([](Engine::Container::Container& container) {
            // The container creates the provider first and the uploader is handed over afterwards,
            // because the uploader is put together here by hand and is not bound as a service.
            auto provider = container.Instantiate<LogUploadCheatProvider>();
            // The HTTP client and the preferences are looked up when the provider is made, not at
            // install time, so the request service and the shared preferences must exist by then.
            provider->SetUploader(std::make_shared<Core::Admin::Upload::ChatFileUploader>(
                container.Resolve<Core::Quorrel::RequestService>()->HttpClient(),
                Core::Admin::Upload::UploadSettings::FromPreferences(*Engine::Prefs::Preferences::Shared())));
            return provider;
        })
        .AsSingle();
}

}  // namespace

// Has no build check of its own and relies on being called behind InstallAdmin's gate.
void BindLevelSource(Engine::Container::Container& project) {
    using ::Game::CoreKernel::LevelToolkit::LevelToolkitSource;
    // The balance configuration is resolved inside the factory, so this binding can be made before
    // anything has loaded or built that configuration.
    project.Bind<::Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider>()
        .FromFactory([](Engine::Container::Container& container) {
            return std::make_shared<BalanceLevelsServer>(container.Resolve<::Game::Quillon::BalanceConfig>());
        })
        .AsSingle();
    // Made when the editor first asks for it.
    project.Bind<::Game::LevelEditor::ILevelSource, LevelToolkitSource>().To<LevelToolkitSource>().AsSingle();
}

// The one place that asks for the build type: a cheat in a player's build would be a right
// left unchecked.
bool InstallAdmin(Engine::Container::Container& project, RegistrationScope& scope) {
    // The check stands before the first binding, so in other builds neither the container nor the
    // scope is touched. A new admin feature belongs below this line.
    if (!Core::Common::Constants::Admin()) return false;
    // The automation's parameters ("no_ads", the level to open), read by the adverts and states.
    project.Install<Core::Automation::AutomationInstaller>();
    // The cheat panel over every state (F12), showing every bound cheat provider.
    scope.Templates([&] { project.Install<Core::Admin::Panel::CheatPanelInstaller>(); });
    // The cheats are bound after InstallServices and before InstallGame, which resolves the roots,
    // so the providers are already known when the roots are made. A provider bound later could be
    // missed by a root that collects them once.
    Core::Localization::LocalizationInstaller::BindCheats(project);
    Core::Analytics::AnalyticsInstaller::BindCheats(project);
    Core::Diagnostics::DiagnosticsManagerInstaller::BindCheats(project);
    Core::Profile::ProfileInstaller::BindCheats(project);
    ::Game::Progression::ProgressionInstaller::BindCheats(project);
    Core::Haptic::HapticInstaller::BindCheats(project);
    Core::Items::ItemsInstaller::BindCheats(project);
    Core::Quorrel::QuorrelInstaller::BindCheats(project);
    ::Game::JourneyMeta::JourneyInstaller::BindCheats(project);
    ::Game::Battlepass::BattlepassInstaller::BindCheats(project);
    ::Game::Tournaments::TournamentInstaller::BindCheats(project);
    ::Game::DailyQuest::DailyQuestProjectInstaller::BindCheats(project);
    ::Game::Tutorial::TutorialInstaller::BindCheats(project);
    ::Game::Hint::HintInstaller::BindCheats(project);
    Core::Cache::CacheInstaller::BindCheats(project);
    Core::Notifications::NotificationInstaller::BindCheats(project);
    Core::HardSoftUpdate::HardSoftUpdateInstaller::BindCheats(project);
    ::Game::RateUs::RateUsInstaller::BindCheats(project);
    ::Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller::BindCheats(project);
    ::Game::Winstreak::WinstreakInstaller::BindCheats(project);
    ::Game::App::GameInstaller::InstallAdmin(project);
    BindUpload(project);
    // Installed whole and not through a BindCheats call, so everything this installer binds here
    // depends on the admin gate as well.
    project.Install<::Game::Marketing::MarketingInstaller>();
    // The template is registered by a function that takes no container, so tearing the containers
    // down would not remove it. The scope gets the matching undo function for that.
    scope.Templates(&::Game::UI::MasterWindow::RegisterTemplate,
                    &::Game::UI::MasterWindow::UnregisterTemplate);
    // The level editor's store on the level server, and its entry in the admin panel.
    BindLevelSource(project);
    project.Install<::Game::CoreKernel::EditorState::LevelEditorProjectInstaller>();
    // Build passes this answer to RegisterTemplates.
    return true;
}

// Takes the container of one level scene and not the project's, so these cheats are bound for each
// level separately. The caller must have checked InstallAdmin's answer, since nothing is checked
// here.
void BindLevelCheats(Engine::Container::Container& level) {
    ::Game::Quillon::QuillonInstaller::BindCheats(level);
}

}  // namespace Apps::Game::Composition::Phases
