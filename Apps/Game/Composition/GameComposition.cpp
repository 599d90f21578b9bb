#include "Apps/Game/Composition/GameComposition.h"

#include <fmt/format.h>

#include <exception>
#include <tuple>
#include <vector>

#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Admin/Panel/CheatPanelInstaller.h"
#include "Core/Admin/Panel/CheatPanelTemplates.h"
#include "Core/Advert/AdvertConfig.h"
#include "Core/Advert/AdvertInstaller.h"
#include "Core/Analytics/AnalyticsBindings.h"
#include "Core/Analytics/QAN.h"
#include "Core/Audio/AudioInstaller.h"
#include "Core/Audio/AudioPlaybackController.h"
#include "Core/Automation/AutomationInstaller.h"
#include "Core/Bootstrapper/BootstrapperInstaller.h"
#include "Core/Cache/CacheInstaller.h"
#include "Core/Common/Device/BuildConstants.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Diagnostics/DiagnosticsInstaller.h"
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
#include "Core/Interface/GameStarter/IGameStarter.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/Fly/ItemsFlyInstaller.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Items/ItemsSettingsInstaller.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Launcher/Launcher.h"
#include "Core/Localization/LocalizationInstaller.h"
#include "Core/Localization/LocalizationSettingsInstaller.h"
#include "Core/Profile/ProfileInstaller.h"
#include "Core/Quorrel/CommonSettingsInstaller.h"
#include "Core/Quorrel/Content/ContentManager.h"
#include "Core/Quorrel/QuorrelInstaller.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/RemoteConfig/RemoteConfigInstaller.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Requirements/RequirementSceneInstaller.h"
#include "Core/Rewards/RewardInstaller.h"
#include "Core/Setup/PendingServicesInstaller.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Transitions/InitialTransition.h"
#include "Core/Transitions/LoadingTransition.h"
#include "Core/Transitions/TransitionTemplates.h"
#include "Core/Transitions/TransitionsInstaller.h"
#include "Core/Triggers/TriggersInstaller.h"
#include "Core/UI/AlertTemplates.h"
#include "Core/UI/Anchor.h"
#include "Core/UI/HUDTemplates.h"
#include "Core/UI/LayoutTemplates.h"
#include "Core/UI/NoticeTemplates.h"
#include "Core/UI/QuitManager.h"
#include "Core/UI/TextNoticeModel.h"
#include "Core/UI/TimeoutScreenTemplates.h"
#include "Core/UI/TooltipTemplates.h"
#include "Core/UI/UICanvas.h"
#include "Core/UI/UIInstaller.h"
#include "Core/UI/UIPool.h"
#include "Core/UI/WindowManager.h"
#include "Core/UI/WindowWidgets.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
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
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/App/GameInstaller.h"
#include "Game/App/LevelEditorState.h"
#include "Game/Bank/BankInstaller.h"
#include "Game/Core/CoreHUDTemplates.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksTemplates.h"
#include "Game/Hint/HintInstaller.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/Lives/LivesInstaller.h"
#include "Game/Meta/MetaStateTemplates.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Player/PlayerInstaller.h"
#include "Game/Player/PlayerSettingsInstaller.h"
#include "Game/Player/UI/PlayerTemplates.h"
#include "Game/Player/UI/PlayerUIInstaller.h"
#include "Game/Progression/ProgressionInstaller.h"
#include "Game/Progression/ProgressionRequirementTypes.h"
#include "Game/Quillon/BalanceConfig.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"
#include "Game/Quillon/GoalViewTemplates.h"
#include "Game/Quillon/GoalsPopupNotices.h"
#include "Game/Quillon/GoalsPopupTemplates.h"
#include "Game/Quillon/LevelHudViews.h"
#include "Game/Quillon/LevelStartNotices.h"
#include "Game/Quillon/QuillonFlyInstaller.h"
#include "Game/Quillon/QuillonMetaResourceLoader.h"
#include "Game/Quillon/QuillonTrickButton.h"
#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"
#include "Game/Quorrel/QuorrelLauncher.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace Apps::Game::Composition {

using Core::Events::ApplicationEventSignal;
using Engine::Scene::GameObject;

namespace {

constexpr const char* LivesSettings = "Lives/LivesConfig";

// The shipped action-queue settings; null (the installer's empty default, which drops every
// queued action as undefined) when the asset is missing or unreadable, with the reason logged.
std::shared_ptr<Core::ActionQueue::ActionPriorityConfig> LoadActionQueueSettings(const std::string& address) {
    return Engine::Assets::ReadSettings(
        address, "[ActionQueue]", true, std::shared_ptr<Core::ActionQueue::ActionPriorityConfig>{},
        [](const std::string& text) {
            return Core::ActionQueue::ActionQueueSettingsInstaller::FromJson(text);
        });
}

// The state's view pool with a canvas per UI layer, on the scene-context object that the
// state injects.
void AddUIPool(const std::shared_ptr<GameObject>& root) {
    auto ui = GameObject::CreateUI("UI", root);
    std::vector<std::shared_ptr<Core::UI::UICanvas>> canvases;
    for (auto [name, layer, order] :
         {std::tuple{"UICanvas", Core::Interface::UI::UILayer::UI, 10},
          std::tuple{"OverlayCanvas", Core::Interface::UI::UILayer::Overlay, 20}}) {
        auto object = GameObject::CreateUI(name, ui);
        object->SetLayer(static_cast<int>(layer));
        auto canvas = object->AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(order);
        object->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
        canvases.push_back(object->AddComponent<Core::UI::UICanvas>());
    }
    ui->AddComponent<Core::UI::UIPool>()->SetCanvases(std::move(canvases));
}

// The level's tutorials config, read once by Build.
std::shared_ptr<::Game::Tutorial::TutorialsConfig> LevelTutorials;

// The game's side of the level scene, before the puzzle's own bindings: the level's notices
// (the goals popup over the countdown and text notices), pointers, the unlock presentation and
// the item flights of its HUD.
void InstallLevelScene(Engine::Container::Container& c) {
    c.Install<Core::Requirements::RequirementSceneInstaller>();
    c.Bind<::Game::Quillon::ILevelNotices>()
        .FromFactory([](Engine::Container::Container& scene) {
            auto notices = std::make_shared<::Game::Quillon::LevelStartNotices>();
            scene.Inject(notices);
            return std::make_shared<::Game::Quillon::GoalsPopupNotices>(
                notices, scene.TryResolve<Core::UI::WindowManager>());
        })
        .AsSingle();
    // A playing full-screen ad stands over the tutorials' pointers and hints, as a window does.
    std::weak_ptr<Engine::Sdk::AdMediation> mediation = c.TryResolve<Engine::Sdk::AdMediation>();
    ::Game::Advisor::AdvisorInstaller advisors({[mediation] {
        auto held = mediation.lock();
        return held && held->IsShowing();
    }});
    c.Install(advisors);
    ::Game::Quillon::FeatureUnlock::BindFeatureUnlockPresentation(c);
    Core::Items::Fly::ItemsFlyInstaller flights(Core::Items::Fly::ItemsFlyInstaller::DefaultProjectiles());
    c.Install(flights);
    // The level's tutorials (the level-play state says whether they may run).
    ::Game::Quillon::Tutorials::LevelTutorialsInstaller tutorials(LevelTutorials);
    c.Install(tutorials);
}

// The level HUD's own views: the timer and the goals panel under its top bar, the boosters
// panel on its bottom bar.
void AddLevelHudParts(const ::Game::LevelPlay::CoreHUDSlots& slots) {
    ::Game::Quillon::AddLevelHudViews(slots.Root);
    if (!slots.BottomBar) return;
    slots.BottomBar->AddComponent<Core::UI::Anchor>()->SetId("tricks_panel");
    Engine::Scene::TemplateRegistry::Instance().Instantiate(
        ::Game::CoreKernel::Tricks::TricksTemplates::PanelAddress, slots.BottomBar);
}

}  // namespace

struct GameComposition::Journal : public Core::Events::HandlesEvents<GameComposition::Journal>,
                                  public Engine::Container::IInjectable {
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        for (const char* type : {ApplicationEventSignal::INITIAL, ApplicationEventSignal::STARTUP,
                                 ApplicationEventSignal::SETUPED, ApplicationEventSignal::STARTED})
            t.On(type, &Journal::Record, 0, "type");
    }
    void Record(const std::string& type) { events.push_back(type); }
    std::vector<std::string> events;
};

struct GameComposition::Ticks {
    Engine::Runtime::Subscription tick;
    Engine::Runtime::Subscription lateTick;
    Engine::Runtime::Subscription http;
};

std::shared_ptr<GameComposition> GameComposition::Build(
    std::shared_ptr<Core::Quorrel::ServerConfig> serverConfig,
    std::shared_ptr<Engine::Audio::AudioSystem> audio) {
    // No server rows: the live-ops client keeps the cached manifest and loads nothing.
    if (!serverConfig)
        serverConfig = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{}, std::vector<Core::Quorrel::DomainConfig>{});
    std::shared_ptr<GameComposition> game(new GameComposition());
    game->_audio = audio ? std::move(audio) : Engine::Audio::AudioSystem::CreateHeadless();
    Core::Diagnostics::Diagnostics::InitializeApi();
    game->_root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*game->_root);
    // Every live-ops request goes through one HTTP client, polled by the main loop.
    game->_http = Engine::Net::HttpClient::Create();
    game->_root->Bind<Core::Quorrel::RequestService>().FromInstance(
        std::make_shared<Core::Quorrel::RequestService>(game->_http));
    game->_project = game->_root->CreateChild("Project");
    auto& project = *game->_project;
    // The board's pointers draw above the board and below the interface.
    Engine::Render::SortingLayers::Define({"Default", "Gameplay", "UI"});

    Core::Diagnostics::DiagnosticsInstaller diagnostics;
    project.Install(diagnostics);
    Core::Quorrel::CommonSettingsInstaller settings(serverConfig,
                                                    std::make_shared<Core::Common::StoreConfig>());
    project.Install(settings);
    project.Install<Core::Setup::SetupInstaller>();
    Core::Setup::PendingServicesInstaller pending(false);
    project.Install(pending);
    auto localizationSettings =
        Core::Localization::LocalizationSettingsInstaller::FromAsset(LocalizationSettings);
    project.Install(localizationSettings);
    project.Install<Core::Localization::LocalizationInstaller>();
    // The stored records of the home map and the scores must be known before the profile loads.
    ::Game::JourneyMeta::JourneyInstaller::RegisterTypes();
    ::Game::Score::ScoreInstaller::RegisterTypes();
    // The tutorials' stored records, for the same reason; the config once for every level.
    LevelTutorials = ::Game::Quillon::Tutorials::LevelTutorialsInstaller::ReadConfig();
    project.Install<Core::Profile::ProfileInstaller>();
    // The game's balance, also the level progression's list of level groups.
    const auto balance = ::Game::Quillon::BalanceConfig::FromAsset(Balance);
    project.Bind<::Game::Quillon::BalanceConfig>().FromInstance(balance);
    project.Bind<::Game::Interface::Progression::IProgressionConfig>().FromInstance(balance);
    project.Install<::Game::Progression::ProgressionInstaller>();
    // The desktop's haptics SDK has no vibrator: the service runs unavailable and plays nothing.
    project.Install<Core::Haptic::HapticVibrationPlayerInstaller>();
    project.Install<Core::Haptic::HapticInstaller>();
    // The game's requirement kinds, then the registry with every checker.
    ::Game::Progression::ProgressionRequirementTypes::Register();
    project.Install<Core::Requirements::RequirementProjectInstaller>();
    // The items: the game's configuration, the services and their analytics (the least
    // analytics service over the SDK stand-in).
    project.Bind<Engine::Sdk::AnalyticsSdk>().IfNotBound().FromInstance(
        std::make_shared<Engine::Sdk::AnalyticsSdk>());
    project.Bind<Core::Analytics::QAN>().IfNotBound().AsSingle();
    // Events held back while the app was away, sent at the next start; attribution events.
    Core::Analytics::BindAnalytics(project);
    auto itemSettings = Core::Items::ItemsSettingsInstaller::FromAsset(ItemSettings);
    project.Install(itemSettings);
    // Lives before the items: the item configuration lists the lives item too, and the first
    // bound provider that lists an item owns it.
    auto livesSettings = ::Game::Lives::LivesSettingsInstaller::FromAsset(LivesSettings);
    project.Install(livesSettings);
    project.Install<::Game::Lives::LivesInstaller>();
    project.Install<Core::Items::ItemsInstaller>();
    // The player's identity: its avatars and frames are items, so it follows the items.
    auto playerSettings = ::Game::Player::PlayerSettingsInstaller::FromAssets("Player");
    project.Install(playerSettings);
    project.Install<::Game::Player::PlayerInstaller>();
    // The player widget on the home HUD.
    project.Install<::Game::Player::UI::PlayerUIInstaller>();
    project.Install<Core::Audio::AudioInstaller>();
    // Advertising: the automation's parameters ("no_ads"), the mediation stand-in with the
    // shipped placements, its start-up with the consent answer, and the privacy consent.
    project.Install<Core::Automation::AutomationInstaller>();
    Core::Advert::AdvertInstaller adverts(Engine::Assets::ReadSettings(
        AdvertSettings, "[Advert]", true, Core::Advert::AdvertConfig{},
        [](const std::string& text) { return Core::Advert::AdvertConfig::FromJson(text); }));
    project.Install(adverts);
    project.Install<Core::GDPR::GDPRInstaller>();
    Core::Quorrel::QuorrelInstaller liveOps;
    liveOps.AddLauncher<::Game::Quorrel::QuorrelLauncher>();
    project.Install(liveOps);
    project.Install<Core::RemoteConfig::RemoteConfigInstaller>();
    // Until the live-ops content subsystem exists, one content stand-in per campaign kind.
    for (auto kind : {Core::Quorrel::Content::ContentManager::Kind::Loadable,
                      Core::Quorrel::Content::ContentManager::Kind::Extended}) {
        project.Bind<Core::Quorrel::Content::ContentManager>()
            .FromFactory([kind](Engine::Container::Container&) {
                return std::make_shared<Core::Quorrel::Content::ContentManager>(
                    kind, Core::Quorrel::Content::ContentManager::Generations{});
            })
            .AsSingle()
            .NonLazy();
    }
    project.Install<Core::GameState::GameStateInstaller>();
    Core::ActionQueue::ActionQueueSettingsInstaller queueSettings(
        LoadActionQueueSettings(ActionQueueSettings));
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
    project.Install<::Game::Lives::LivesRestoreInstaller>();
    // Until the local notification service lands, a recording stand-in of its schedule.
    project.Install<::Game::Lives::LivesNotificationInstaller>();
    // Window views that set HUD widgets do so while they are open; the HUD's back key asks
    // before quitting.
    project.Bind<Core::UI::IWindowWidgets>().To<Core::UI::WindowWidgets>().AsSingle();
    project.Bind<Core::Interface::UI::IQuitManager>().To<Core::UI::QuitManager>().AsSingle().NonLazy();
    // Admin builds: the cheat panel over every state (F12), showing every bound cheat provider.
    if (Core::Common::Constants::Admin()) {
        project.Install<Core::Admin::Panel::CheatPanelInstaller>();
        ::Game::JourneyMeta::JourneyInstaller::BindCheats(project);
        ::Game::Tutorial::TutorialInstaller::BindCheats(project);
    }
    // Hint roots register with the manager as soon as their views are injected.
    project.Install<::Game::Hint::HintInstaller>();
    project.Install<Core::Cache::CacheInstaller>();
    project.Install<Core::Transitions::TransitionsInstaller>();
    // The level's presentable unlock configs must be known before the settings are read.
    ::Game::Quillon::FeatureUnlock::FeatureUnlockPresentationInstaller::RegisterTypes();
    ::Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller featureUnlock(
        ::Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings::FromAsset(FeatureUnlockSettings));
    project.Install(featureUnlock);

    // The game: its starter and state gateway, the profile migrations (a profile of an older
    // app version passes both and is stamped before use), the lives notification scheduler and
    // the states' configurations.
    ::Game::App::GameInstaller gameInstaller(::Game::App::GameInstaller::StateConfigs());
    project.Install(gameInstaller);
    project.ResolveRoots();
    game->_journal = std::make_shared<Journal>();
    project.Inject(game->_journal);

    // The level scene with its view pool; every state's container gets the requirement
    // checkers of its scene. The level's own views (start notices, timer, goals panel) bind
    // in the same hook, and add their HUD parts through CoreHUDTemplates::AddPart.
    // The level's bots and boosters tuning is read once here, not at every level entry.
    ::Game::LevelPlay::CoreSceneTemplates::Register(
        {&AddUIPool, &InstallLevelScene, ::Game::LevelPlay::CoreSceneTemplates::ReadLevelSettings()});
    ::Game::LevelPlay::CoreHUDTemplates::ClearParts();
    ::Game::LevelPlay::CoreHUDTemplates::AddPart(&AddLevelHudParts);
    // The level's goal views and notices, which the goals popup's templates name too.
    ::Game::Quillon::RegisterLevelHudTemplates();
    ::Game::Quillon::GoalsPopupTemplates::Register(
        Core::Common::TemplateReference(::Game::Quillon::GoalViewTemplates::GoalFillItemView),
        Core::Common::TemplateReference(::Game::Quillon::GoalViewTemplates::GoalItemView));
    ::Game::CoreKernel::Tricks::TricksTemplates::Register(
        [](const std::shared_ptr<GameObject>& object)
            -> std::shared_ptr<::Game::CoreKernel::Tricks::TrickButton> {
            return object->AddComponent<::Game::Quillon::QuillonTrickButton>();
        });
    // The home state's scene context: the map and its HUD, the home resources, item flights.
    ::Game::Meta::MetaStateTemplates::Register();
    Engine::Scene::TemplateRegistry::Instance().Register(::Game::App::GameInstaller::MetaContext, [] {
        auto root = ::Game::Meta::MetaStateTemplates::BuildContext([](Engine::Container::Container& c) {
            c.Install<Core::Requirements::RequirementSceneInstaller>();
            c.Bind<::Game::Interface::Quillon::IMetaStateResourceLoader>()
                .To<::Game::Quillon::QuillonMetaResourceLoader>()
                .AsSingle();
            Core::Items::Fly::ItemsFlyInstaller flights(
                Core::Items::Fly::ItemsFlyInstaller::DefaultProjectiles());
            c.Install(flights);
        });
        AddUIPool(root);
        return root;
    });
    ::Game::App::LevelEditorState::RegisterTemplate();

    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.SetParentContainer(game->_project);
    std::weak_ptr<Engine::Audio::AudioSystem> mixer = game->_audio;
    ::Game::Advert::AdvertOverlay::RegisterTemplate();
    scenes.RegisterScene(
        LauncherScene, [mixer, weakProject = std::weak_ptr(game->_project)](Engine::Scene::Scene&) {
            // The first scene carries the playback controller, which then outlives every scene load.
            auto audio = GameObject::Create("AudioPlaybackController");
            audio->AddComponent<Core::Audio::AudioPlaybackController>()->SetSystem(mixer.lock());
            // So does the overlay of a playing ad, above every state's UI.
            if (auto project = weakProject.lock())
                ::Game::Advert::AdvertOverlay::Place(
                    project->Resolve<Engine::Sdk::AdMediation>(),
                    project->TryResolve<Core::Interface::Localization::ILocalizationManager>());
            auto launcher = GameObject::Create("Launcher")->AddComponent<Core::Launcher::Launcher>();
            launcher->SetBootstrapScene(BootstrapScene);
        });
    std::weak_ptr<Engine::Container::Container> weakProject = game->_project;
    scenes.RegisterScene(BootstrapScene, [weakProject](Engine::Scene::Scene& scene) {
        auto events = GameObject::Create("EventSystem");
        events->AddComponent<Core::Common::EventSystemContainer>();
        Engine::Scene::DontDestroyOnLoad(events);
        Core::Bootstrapper::BootstrapperInstaller bootstrapper;
        scene.SceneContainer()->Install(bootstrapper);
        // The boot screen lives for the whole start-up; it registers with the UI manager.
        if (auto project = weakProject.lock())
            Core::Transitions::TransitionTemplates::PlaceInitialScreen(*project);
    });
    // The states' scenes hold nothing of their own: their scene contexts bring cameras and views.
    scenes.RegisterScene(::Game::App::GameInstaller::CoreScene, [](Engine::Scene::Scene&) {});
    scenes.RegisterScene(::Game::App::GameInstaller::LevelEditorScene, [](Engine::Scene::Scene&) {});
    scenes.RegisterScene(::Game::App::GameInstaller::MetaScene, [](Engine::Scene::Scene&) {});
    Core::UI::AlertTemplates::Register();
    Core::UI::NoticeTemplates::Register();
    Core::UI::TimeoutScreenTemplates::Register();
    Core::UI::TooltipTemplates::Register();
    Core::UI::HUDTemplates::Register();
    Core::UI::LayoutTemplates::Register();
    ::Game::Player::UI::PlayerTemplates::Register();
    Core::Items::UI::ItemsUITemplates::Register();

    // The containers' tick roles (the profile's late-tick save, the action queue) run with the frame.
    game->_ticks = std::make_shared<Ticks>();
    auto& loop = Engine::Runtime::MainLoop::Instance();
    std::weak_ptr<Engine::Container::Container> root = game->_root;
    game->_ticks->tick = loop.Subscribe(Engine::Runtime::Phase::Tick, [root] {
        if (auto r = root.lock()) r->Tick();
    });
    game->_ticks->lateTick = loop.Subscribe(Engine::Runtime::Phase::LateTick, [root] {
        if (auto r = root.lock()) r->LateTick();
    });
    game->_ticks->http = game->_http->AttachTo(loop);
    return game;
}

GameComposition::~GameComposition() {
    Shutdown();
}

void GameComposition::Start() {
    Engine::Scene::SceneManager::Instance().LoadScene(LauncherScene, Engine::Scene::LoadSceneMode::Single);
}

const std::vector<std::string>& GameComposition::ApplicationEvents() const {
    return _journal->events;
}

bool GameComposition::Started() const {
    for (auto& type : _journal->events)
        if (type == ApplicationEventSignal::STARTED) return true;
    return false;
}

std::shared_ptr<Engine::Container::Container> GameComposition::StateContainer() const {
    auto manager = _project ? _project->TryResolve<Core::GameState::GameStateManager>() : nullptr;
    auto state =
        manager ? std::dynamic_pointer_cast<Core::GameState::GameStateBase>(manager->State()) : nullptr;
    auto container = state ? state->SceneContainer() : nullptr;
    return container && !container->IsTornDown() ? container : nullptr;
}

std::string GameComposition::StateName() const {
    auto manager = _project ? _project->TryResolve<Core::GameState::GameStateManager>() : nullptr;
    auto state =
        manager ? std::dynamic_pointer_cast<Core::GameState::GameStateBase>(manager->State()) : nullptr;
    return state ? state->ClassName() : std::string();
}

bool GameComposition::InTransition() const {
    auto manager = _project ? _project->TryResolve<Core::GameState::GameStateManager>() : nullptr;
    return manager && manager->InTransition();
}

void GameComposition::Shutdown() {
    if (!_root) return;
    _ticks.reset();
    Engine::Scene::SceneManager::Instance().Reset();
    ::Game::LevelPlay::CoreSceneTemplates::Unregister();
    ::Game::LevelPlay::CoreHUDTemplates::ClearParts();
    ::Game::Meta::MetaStateTemplates::Unregister();
    Engine::Scene::TemplateRegistry::Instance().Unregister(::Game::App::GameInstaller::MetaContext);
    ::Game::App::LevelEditorState::UnregisterTemplate();
    Engine::Scene::TemplateRegistry::Instance().Unregister(Core::UI::TextNoticeModel::Address);
    Core::UI::AlertTemplates::Unregister();
    ::Game::Advert::AdvertOverlay::UnregisterTemplate();
    if (Core::Common::Constants::Admin()) Core::Admin::Panel::CheatPanelTemplates::Unregister();
    _project.reset();
    _root->Teardown();
    _root.reset();
    _http.reset();
    _audio.reset();
}

}  // namespace Apps::Game::Composition
