#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <exception>
#include <tuple>
#include <vector>
#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/SupportDeskBridge.h"
#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Admin/Panel/CheatPanelInstaller.h"
#include "Core/Admin/Panel/CheatPanelTemplates.h"
#include "Core/Advert/AdvertConfig.h"
#include "Core/Advert/AdvertInstaller.h"
#include "Core/Analytics/AnalyticsInstaller.h"
#include "Core/AppAnalytics/AnalyticsSdkInstaller.h"
#include "Core/Attribution/AttributionInstaller.h"
#include "Core/Audio/AudioInstaller.h"
#include "Core/Audio/AudioPlaybackController.h"
#include "Core/Automation/AutomationInstaller.h"
#include "Core/Bootstrapper/BootstrapperInstaller.h"
#include "Core/Cache/CacheInstaller.h"
#include "Core/Common/Device/BuildConstants.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/CrashReport/CrashReportOptionsConfiguration.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Diagnostics/DiagnosticsInstaller.h"
#include "Core/Diagnostics/DiagnosticsManagerInstaller.h"
#include "Core/Diagnostics/DiagnosticsSettingsInstaller.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GDPR/ConsentWindowInstaller.h"
#include "Core/GDPR/GDPRInstaller.h"
#include "Core/GameState/GameStateBase.h"
#include "Core/GameState/GameStateConfig.h"
#include "Core/GameState/GameStateInstaller.h"
#include "Core/GameState/GameStateManager.h"
#include "Core/GameState/StateSceneContext.h"
#include "Core/Haptic/HapticInstaller.h"
#include "Core/Haptic/HapticVibrationPlayerInstaller.h"
#include "Core/HardSoftUpdate/HardSoftUpdateInstaller.h"
#include "Core/Interface/GameStarter/IGameStarter.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/Fly/ItemsFlyInstaller.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Items/ItemsSettingsInstaller.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Json/Json.h"
#include "Core/Launcher/Launcher.h"
#include "Core/Localization/LocalizationInstaller.h"
#include "Core/Localization/LocalizationSettingsInstaller.h"
#include "Core/Notifications/NotificationInstaller.h"
#include "Core/Profile/ProfileInstaller.h"
#include "Core/Quorrel/CommonSettingsInstaller.h"
#include "Core/Quorrel/QuorrelInstaller.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/RemoteConfig/RemoteConfigInstaller.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Requirements/RequirementSceneInstaller.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardInstaller.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Transitions/InitialTransition.h"
#include "Core/Transitions/LoadingTransition.h"
#include "Core/Transitions/TransitionTemplates.h"
#include "Core/Transitions/TransitionsInstaller.h"
#include "Core/Triggers/TriggersInstaller.h"
#include "Core/UI/Base/UICanvas.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Hud/WindowWidgets.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/LayoutTemplates.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Core/UI/UIInstaller.h"
#include "Core/UI/Windows/AlertTemplates.h"
#include "Core/UI/Windows/TimeoutScreenTemplates.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/Log.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Sdk/AttributionSdk.h"
#include "Engine/Sdk/LocalNotifications.h"
#include "Engine/Sdk/SupportDesk.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/App/GameInstaller.h"
#include "Game/Bank/BankInstaller.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/Battlepass/BattlepassNotificationProducer.h"
#include "Game/Core/CoreHUDTemplates.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksTemplates.h"
#include "Game/DailyQuest/DailyQuestInstaller.h"
#include "Game/DailyReward/DailyRewardInstaller.h"
#include "Game/ExportedContent/ContentInstaller.h"
#include "Game/ExtendedContent/ECInstaller.h"
#include "Game/Hint/HintInstaller.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Lives/LivesInstaller.h"
#include "Game/LoadableContent/LCInstaller.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/Meta/CoreRunner.h"
#include "Game/Meta/MetaStateTemplates.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Player/PlayerInstaller.h"
#include "Game/Player/PlayerSettingsInstaller.h"
#include "Game/Player/UI/PlayerTemplates.h"
#include "Game/Player/UI/PlayerUIInstaller.h"
#include "Game/Progression/ProgressionInstaller.h"
#include "Game/Progression/ProgressionRequirementTypes.h"
#include "Game/Quillon/Config/BalanceConfig.h"
#include "Game/Quillon/Data/QuillonMetaResourceLoader.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"
#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"
#include "Game/Quillon/UI/Hud/LevelHudViews.h"
#include "Game/Quillon/UI/Hud/QuillonTrickButton.h"
#include "Game/Quillon/UI/Notices/GoalsPopupNotices.h"
#include "Game/Quillon/UI/Notices/GoalsPopupTemplates.h"
#include "Game/Quillon/UI/Notices/LevelStartNotices.h"
#include "Game/Quillon/View/Fly/QuillonFlyInstaller.h"
#include "Game/Quit/QuitInstaller.h"
#include "Game/Quorrel/QuorrelLauncher.h"
#include "Game/RateUs/RateUsInstaller.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/Leagues/LeaguesInstaller.h"
#include "Game/Tournaments/Sprints/SprintsInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "Game/Tutorial/TutorialsConfig.h"
#include "Game/Winstreak/WinstreakInstaller.h"

namespace Apps::Game::Composition::Phases {

using Engine::Container::Container;

namespace {

constexpr const char* LivesSettings = "Lives/LivesConfig";
constexpr const char* UpdateSettings = "HardSoftUpdate/HardSoftUpdateSettings";
constexpr const char* RateUsSettings = "RateUs/RateUsSettings";

// The shipped action-queue settings; null (the installer's empty default, which drops every
// queued action as undefined) when the asset is missing or unreadable, with the reason logged.
std::shared_ptr<Core::ActionQueue::ActionPriorityConfig> LoadActionQueueSettings(const std::string& address) {
    return Engine::Assets::ReadSettings(
        address, "[ActionQueue]", true, std::shared_ptr<Core::ActionQueue::ActionPriorityConfig>{},
        [](const std::string& text) {
            return Core::ActionQueue::ActionQueueSettingsInstaller::FromJson(text);
        });
}

// Diagnostics, settings, set-up, localization, profile, progression, haptics, requirements.
void InstallBase(Container& project, std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig) {
    Core::Diagnostics::DiagnosticsInstaller diagnostics;
    project.Install(diagnostics);
    // The crash reports follow the shipped config of the build, replaced by remote
    // configuration; without the asset no report leaves.
    auto crashReports = Engine::Assets::ReadSettings(
        GameComposition::CrashReportSettings, "[CrashReport]", true,
        std::make_shared<Core::CrashReport::CrashReportOptionsConfiguration>(), [](const std::string& text) {
            return Core::CrashReport::CrashReportOptionsConfiguration::FromJson(text);
        });
    crashReports->Configure(*Core::Diagnostics::Diagnostics::Instance()->Reporter());
    Core::Diagnostics::DiagnosticsSettingsInstaller crashReportSettings(crashReports);
    project.Install(crashReportSettings);
    project.Install<Core::Diagnostics::DiagnosticsManagerInstaller>();
    // The store page the update prompt opens.
    Core::Common::StoreConfig::Links store;
    store.store = "https://store.example.com/apps/cleaner";
    store.playMarket = "https://play.example.com/store/apps/details?id=com.example.cleaner";
    Core::Quorrel::CommonSettingsInstaller settings(std::move(serverConfig),
                                                    std::make_shared<Core::Common::StoreConfig>(store));
    project.Install(settings);
    project.Install<Core::Setup::SetupInstaller>();
    auto localizationSettings =
        Core::Localization::LocalizationSettingsInstaller::FromAsset(GameComposition::LocalizationSettings);
    project.Install(localizationSettings);
    project.Install<Core::Localization::LocalizationInstaller>();
    project.Install<Core::Profile::ProfileInstaller>();
    // The game's balance, also the level progression's list of level groups.
    const auto balance = ::Game::Quillon::BalanceConfig::FromAsset(GameComposition::Balance);
    project.Bind<::Game::Quillon::BalanceConfig>().FromInstance(balance);
    project.Bind<::Game::Interface::Progression::IProgressionConfig>().FromInstance(balance);
    project.Install<::Game::Progression::ProgressionInstaller>();
    // The desktop's haptics SDK has no vibrator: the service runs unavailable and plays nothing.
    project.Install<Core::Haptic::HapticVibrationPlayerInstaller>();
    project.Install<Core::Haptic::HapticInstaller>();
    project.Install<Core::Requirements::RequirementProjectInstaller>();
}

// The items, the lives and the player, with their analytics.
void InstallItems(Container& project) {
    // Analytics: play sessions, the service that posts every event to the collector of the
    // server configuration (none under the shipped production rows), the events held back
    // while the app was away. The analytics SDK stand-in sees every
    // event as well.
    project.Bind<Engine::Sdk::AnalyticsSdk>().IfNotBound().FromInstance(
        std::make_shared<Engine::Sdk::AnalyticsSdk>());
    project.Install<Core::Analytics::AnalyticsInstaller>();
    // The items: the game's configuration and the services.
    auto itemSettings = Core::Items::ItemsSettingsInstaller::FromAsset(GameComposition::ItemSettings);
    project.Install(itemSettings);
    // Lives before the items: the item configuration lists the lives item too, and the first
    // bound provider that lists an item owns it.
    auto livesSettings = ::Game::Lives::LivesSettingsInstaller::FromAsset(LivesSettings);
    project.Install(livesSettings);
    project.Install<::Game::Lives::LivesInstaller>();
    // The daily quests' points, tasks and reminders; the home scene holds their manager.
    project.Install<::Game::DailyQuest::DailyQuestProjectInstaller>();
    project.Install<Core::Items::ItemsInstaller>();
    // The player's identity: its avatars and frames are items, so it follows the items.
    auto playerSettings = ::Game::Player::PlayerSettingsInstaller::FromAssets("Player");
    project.Install(playerSettings);
    project.Install<::Game::Player::PlayerInstaller>();
    // The leaderboards: the service's client names the player and the bots take avatars and
    // frames, so they follow the player.
    auto leaderboardSettings =
        ::Game::Leaderboards::LeaderboardSettingsInstaller::FromAsset(GameComposition::LeaderboardBehaviours);
    project.Install(leaderboardSettings);
    project.Install<::Game::Leaderboards::LeaderboardInstaller>();
    // The tournaments: the shipped catalog (the leagues), runs kept in the profile; an
    // unreadable catalog is logged and none runs.
    // The catalog's packs, rewards and requirements are read before their installers run.
    Core::Items::ItemTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    ::Game::Tournaments::TournamentSettingsInstaller tournamentSettings(Engine::Assets::ReadSettings(
        GameComposition::TournamentCatalog, "[Tournament]", true,
        std::make_shared<::Game::Tournaments::TournamentCatalog>(), [](const std::string& text) {
            return std::make_shared<::Game::Tournaments::TournamentCatalog>(
                Core::Json::Json::Deserialize<::Game::Tournaments::TournamentCatalog>(text));
        }));
    project.Install(tournamentSettings);
    project.Install<::Game::Tournaments::TournamentInstaller>();
    // The sprint races of live-ops campaigns, their home widget and reminders.
    project.Install<::Game::Tournaments::Sprints::SprintsInstaller>();
    project.Install<::Game::Tournaments::Leagues::LeaguesInstaller>();
    // The player widget on the home HUD.
    project.Install<::Game::Player::UI::PlayerUIInstaller>();
    project.Install<Core::Audio::AudioInstaller>();
}

// Advertising (the mediation stand-in with the shipped placements, its start-up with the
// consent answer, and the privacy consent) and the live-ops client with its content.
void InstallLiveOps(Container& project) {
    Core::Advert::AdvertInstaller adverts(Engine::Assets::ReadSettings(
        GameComposition::AdvertSettings, "[Advert]", true, Core::Advert::AdvertConfig{},
        [](const std::string& text) { return Core::Advert::AdvertConfig::FromJson(text); }));
    project.Install(adverts);
    project.Install<Core::GDPR::GDPRInstaller>();
    // The analytics SDK under the player's id and consents, with the ad revenue of every
    // paid impression; no settings asset, so every tracked event may go.
    project.Install<Core::AppAnalytics::AnalyticsSdkInstaller>();
    // The attribution SDK stand-in with the shipped app and event tokens: the install's
    // network and campaign reach the profile and QAN, level and tutorial milestones the SDK.
    project.Bind<Engine::Sdk::AttributionSdk>().IfNotBound().FromInstance(
        std::make_shared<Engine::Sdk::AttributionSdk>());
    Core::Attribution::AttributionSettingsInstaller attributionSettings(Engine::Assets::ReadSettings(
        GameComposition::AttributionSettings, "[Attribution]", true,
        std::make_shared<Core::Attribution::AttributionSettings>(),
        [](const std::string& text) { return Core::Attribution::AttributionSettings::FromJson(text); }));
    project.Install(attributionSettings);
    project.Install<Core::Attribution::AttributionInstaller>();
    Core::Quorrel::QuorrelInstaller liveOps;
    liveOps.AddLauncher<::Game::Quorrel::QuorrelLauncher>();
    project.Install(liveOps);
    project.Install<Core::RemoteConfig::RemoteConfigInstaller>();
    // The campaigns' content: the loadable and the extended kind with their settings.
    project.Install<::Game::ExportedContent::ContentInstaller>();
    auto loadableSettings = ::Game::LoadableContent::LCSettingsInstaller::FromAssets();
    project.Install(loadableSettings);
    project.Install<::Game::LoadableContent::LCInstaller>();
    // The win streak campaigns, their home widget and reminders.
    project.Install<::Game::Winstreak::WinstreakInstaller>();
    auto extendedSettings = ::Game::ExtendedContent::ECSettingsInstaller::FromAssets();
    project.Install(extendedSettings);
    project.Install<::Game::ExtendedContent::ECInstaller>();
}

// The states, the action queue and the interface; rewards, score, shop and offers.
void InstallFlow(Container& project) {
    project.Install<Core::GameState::GameStateInstaller>();
    Core::ActionQueue::ActionQueueSettingsInstaller queueSettings(
        LoadActionQueueSettings(GameComposition::ActionQueueSettings));
    project.Install(queueSettings);
    project.Install<Core::ActionQueue::ActionQueueInstaller>();
    project.Install<Core::Triggers::TriggersInstaller>();
    project.Install<Core::UI::UIInstaller>();
    // The fly system of the shipped animations, with the level's fly layer and projectiles.
    project.Install<::Game::Quillon::QuillonFlyInstaller>();
    // Rewards are stored before they are shown and granted when their screen closes; lives
    // are restored through their window, with the shop when the payment fails.
    project.Install<Core::Rewards::RewardInstaller>();
    project.Install<::Game::Score::ScoreInstaller>();
    // The shop and its purchases over the sandbox store; the consent window, offered once
    // after the first real state; the offers.
    ::Game::Bank::BankInstaller bank(::Game::Bank::BankInstaller::FromContent());
    project.Install(bank);
    project.Install<Core::GDPR::ConsentWindowInstaller>();
    project.Install<::Game::Offers::OffersInstaller>();
    // Season passes: the catalog stays empty, a pass comes from a campaign.
    ::Game::Battlepass::BattlepassSettingsInstaller battlepassSettings;
    project.Install(battlepassSettings);
    project.Install<::Game::Battlepass::BattlepassInstaller>();
    // The game's pass, with its home widget and notifications over the loadable campaigns.
    project.Bind<::Game::Battlepass::BattlepassContentSource>()
        .FromFactory([](Container& container) {
            std::weak_ptr<::Game::LoadableContent::LCManager> campaigns =
                container.Resolve<::Game::LoadableContent::LCManager>();
            return std::make_shared<::Game::Battlepass::BattlepassContentSource>([campaigns] {
                auto manager = campaigns.lock();
                return manager ? manager->GetModels() : ::Game::Battlepass::BattlepassContentSource::Models();
            });
        })
        .AsSingle();
    project.Install<::Game::Battlepass::BattlepassGlobalInstaller>();
    project.Install<::Game::Lives::LivesRestoreInstaller>();
    // A feature screen's play button enters the next level as the home one does.
    project.Bind<::Game::Interface::GameFlow::ICoreRunner, ::Game::Meta::CoreRunner>()
        .To<::Game::Meta::CoreRunner>()
        .AsSingle();
    // Local notifications: the features' producers planned into the device's schedule (the
    // platform stand-in keeps it in the data folder).
    project.Bind<Engine::Sdk::LocalNotifications>().IfNotBound().FromInstance(
        std::make_shared<Engine::Sdk::LocalNotifications>(Engine::Device::DataFolder::Path()));
    project.Install<Core::Notifications::NotificationInstaller>();
    // The home scene's daily reward reaches the application through its mediator.
    project.Install<::Game::DailyReward::DailyRewardProjectInstaller>();
    // Players on an old version are asked to update at the first state change, and rewarded
    // once they have.
    auto updateSettings = Core::HardSoftUpdate::HardSoftUpdateSettingsInstaller::FromAsset(UpdateSettings);
    project.Install(updateSettings);
    project.Install<Core::HardSoftUpdate::HardSoftUpdateInstaller>();
    // The rate-us and tech-support windows (opened by the developer cheat alone), with the
    // support desk over its SDK stand-in.
    project.Bind<Engine::Sdk::SupportDesk>().IfNotBound().FromInstance(
        std::make_shared<Engine::Sdk::SupportDesk>());
    project.Bind<Core::Interface::SupportDesk::ISupportDeskManager>()
        .FromFactory([](Container& c) {
            return std::make_shared<SupportDeskBridge>(c.Resolve<Engine::Sdk::SupportDesk>());
        })
        .AsSingle();
    auto rateUsSettings = ::Game::RateUs::RateUsSettingsInstaller::FromAsset(RateUsSettings);
    project.Install(rateUsSettings);
    project.Install<::Game::RateUs::RateUsInstaller>();
    // Window views that set HUD widgets do so while they are open; the HUD's back key asks
    // before quitting.
    project.Bind<Core::UI::IWindowWidgets>().To<Core::UI::WindowWidgets>().AsSingle();
    project.Install<::Game::Quit::QuitInstaller>();
    // Hint roots register with the manager as soon as their views are injected.
    project.Install<::Game::Hint::HintInstaller>();
    project.Install<Core::Cache::CacheInstaller>();
    project.Install<Core::Transitions::TransitionsInstaller>();
    ::Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller featureUnlock(
        ::Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings::FromAsset(
            GameComposition::FeatureUnlockSettings));
    project.Install(featureUnlock);
}

}  // namespace

void InstallServices(Container& root, Container& project,
                     std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig,
                     std::shared_ptr<Engine::Net::HttpClient> http) {
    // Every live-ops request goes through one HTTP client, polled by the main loop.
    root.Bind<Core::Quorrel::RequestService>().FromInstance(
        std::make_shared<Core::Quorrel::RequestService>(std::move(http)));
    InstallBase(project, std::move(serverConfig));
    InstallItems(project);
    InstallLiveOps(project);
    InstallFlow(project);
}

void InstallGame(Container& project) {
    // The game: its starter and state gateway, the profile migrations (a profile of an older
    // app version passes both and is stamped before use), the lives notification scheduler and
    // the states' configurations.
    ::Game::App::GameInstaller gameInstaller(::Game::App::GameInstaller::StateConfigs());
    project.Install(gameInstaller);
    project.ResolveRoots();
}

}  // namespace Apps::Game::Composition::Phases
