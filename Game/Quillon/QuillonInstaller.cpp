#include "Game/Quillon/QuillonInstaller.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Admin/ICheatProvider.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Game/CoreKernel/Tricks/TrickHandlerTypes.h"
#include "Game/CoreKernel/Tricks/TricksAdsManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Interface/Quillon/IGoalsManager.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"
#include "Game/Quillon/Config/GameContinueConfig.h"
#include "Game/Quillon/Config/QuillonMechanicConfig.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/PellmarkCoreResourceLoader.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalKinds.h"
#include "Game/Quillon/Goals/GoalsCheatsProvider.h"
#include "Game/Quillon/Goals/GoalsConfig.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TrickHintController.h"
#include "Game/Quillon/Hints/TutorialTextHintController.h"
#include "Game/Quillon/Manager/ILevelNotices.h"
#include "Game/Quillon/Manager/MovingMechanicsManager.h"
#include "Game/Quillon/Manager/QuillonCheatsProvider.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Manager/QuillonTimeManager.h"
#include "Game/Quillon/Manager/SlowdownTrickHandler.h"
#include "Game/Quillon/Manager/TimeModifierHost.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicController.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicController.h"
#include "Game/Quillon/Mechanics/Booster/IBoosterAnalytics.h"
#include "Game/Quillon/Mechanics/Bot/BotSpawnLock.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerLevelController.h"
#include "Game/Quillon/Mechanics/Coin/CoinLevelController.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerController.h"
#include "Game/Quillon/Mechanics/ControllerBinding.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicHitController.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerController.h"
#include "Game/Quillon/Mechanics/Paint/PaintLevelController.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerController.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicController.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"
#include "Game/Quillon/UI/Notices/EncouragingMessagesConfig.h"
#include "Game/Quillon/UI/Notices/EncouragingNoticeController.h"
#include "Game/Quillon/UI/Notices/LevelNoticeTemplates.h"
#include "Game/Quillon/UI/Notices/LevelTutorialNoticeController.h"
#include "Game/Quillon/UI/Notices/TutorialNoticeTemplates.h"
#include "Game/Quillon/View/Feedback/QuillonAudioManager.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"
#include "Game/Quillon/View/Mechanics/RenderingConfigPack.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"

namespace Game::Quillon {

using Engine::Container::Container;

namespace {

// The level's board; the controllers that act on it are made only once it exists.
std::shared_ptr<MechanicBoard> BoardOf(Container& c) {
    auto board = c.Resolve<QuillonGameplayManager>()->Board();
    if (!board) throw std::logic_error("The level's controllers are made once the level's board exists");
    return board;
}

// The end-of-level spawn lock, read from the level and its clock while the level runs.
BotSpawnLock SpawnLockOf(Container& c) {
    auto context = c.Resolve<QuillonGameContext>();
    BotSpawnLock lock;
    if (auto level = context->GetLevelData()) {
        lock.LevelTime = static_cast<float>(level->LevelTime);
        lock.LockBeforeEnd = static_cast<float>(level->SpawnBotLockTimeBeforeEnd);
    }
    std::weak_ptr<QuillonGameContext> weak = context;
    lock.TimePassed = [weak] {
        auto held = weak.lock();
        return held ? held->TimePassed() : 0.f;
    };
    return lock;
}

// What a booster kind's controller acts on: the board, the level, its dispatcher and the
// booster analytics when bound.
BoosterLevel BoosterLevelOf(Container& c) {
    BoosterLevel level;
    level.board = BoardOf(c);
    level.context = c.Resolve<QuillonGameContext>();
    level.dispatcher = c.Resolve<Core::Events::EventDispatcher>();
    level.analytics = c.TryResolve<IBoosterAnalytics>();
    return level;
}

template <class C>
std::shared_ptr<C> OnLevel(std::shared_ptr<C> controller, Container& c) {
    controller->SetLevel(BoosterLevelOf(c));
    return controller;
}

template <class C>
void BindBot(Container& container, const std::vector<BotConfig>& configs) {
    container.Bind<C>()
        .FromFactory([configs](Container& c) { return std::make_shared<C>(BoardOf(c), configs); })
        .AsSingle();
}

template <class C>
void BindSpawner(Container& container) {
    container.Bind<C>()
        .FromFactory([](Container& c) { return std::make_shared<C>(BoardOf(c), SpawnLockOf(c)); })
        .AsSingle();
}

template <class C>
void BindOnBoard(Container& container) {
    container.Bind<C>().FromFactory([](Container& c) { return std::make_shared<C>(BoardOf(c)); }).AsSingle();
}

template <class B>
void AddBinding(MechanicControllers& controllers, Container& container, std::shared_ptr<B> binding) {
    // Injected by the scene's container, which registers its handlers and removes them when
    // the scene is torn down.
    container.Inject(binding);
    controllers.Add(std::move(binding));
}

template <class T, class C>
void AddMoving(MechanicControllers& controllers, Container& container,
               MechanicControllerFlags flags = MechanicControllerFlags::None) {
    AddBinding(controllers, container,
               std::make_shared<MovingControllerBinding<T, C>>(container.Resolve<C>(), flags));
}

template <class T, class C>
void AddStill(MechanicControllers& controllers, Container& container) {
    AddBinding(controllers, container, std::make_shared<ControllerBinding<T, C>>(container.Resolve<C>()));
}

// The level's controllers in binding order (the order of Initialize and of the
// controller-wide ticks); bots freeze for a revive.
void AddSceneControllers(MechanicControllers& controllers, Container& c) {
    AddMoving<PlayerMechanic, PlayerMechanicController>(controllers, c);
    AddMoving<CompetitorBot, CompetitorBotController>(controllers, c, MechanicControllerFlags::ReviveFreeze);
    AddStill<CompetitorSpawner, CompetitorSpawnerController>(controllers, c);
    AddMoving<MosquitoBot, MosquitoBotController>(controllers, c, MechanicControllerFlags::ReviveFreeze);
    AddStill<MosquitoSpawner, MosquitoSpawnerController>(controllers, c);
    AddMoving<TankBot, TankBotController>(controllers, c, MechanicControllerFlags::ReviveFreeze);
    AddMoving<SprinklerBot, SprinklerBotController>(controllers, c, MechanicControllerFlags::ReviveFreeze);
    AddStill<SprinklerSpawner, SprinklerSpawnerController>(controllers, c);
    AddStill<HatchSpawner, HatchSpawnerController>(controllers, c);
    AddStill<PreSpawnerMechanic, PreSpawnerMechanicController>(controllers, c);
    AddStill<SpeedUpMechanic, SpeedUpMechanicController>(controllers, c);
    AddStill<StopBlockersMechanic, StopBlockersMechanicController>(controllers, c);
    AddStill<PaintBucketMechanic, PaintBucketMechanicController>(controllers, c);
    AddStill<PaintMechanic, PaintLevelController>(controllers, c);
    AddStill<StopBotMechanic, StopBotMechanicController>(controllers, c);
    AddStill<AdFieldSlowerMechanic, AdFieldSlowerMechanicController>(controllers, c);
    AddStill<CherryMechanic, CherryMechanicController>(controllers, c);
    AddStill<CoinMechanic, CoinLevelController>(controllers, c);
    AddStill<CherrySpawner, CherrySpawnerLevelController>(controllers, c);
    controllers.Add(c.Resolve<AdPlaceLockMechanicController>());
    // Made with the board; the container registers its handlers with the level's dispatcher.
    c.Resolve<DurableMechanicHitController>();
}

std::weak_ptr<const IQuillonGrid> GridOf(Container& c) {
    return c.Resolve<QuillonGameContext>()->Grid();
}

template <class C>
void BindHintController(Container& container) {
    container.Bind<C, Core::Interface::GameState::IGameStateContainer>()
        .template To<C>()
        .AsSingle()
        .NonLazy();
}

}  // namespace

std::vector<BotConfig> QuillonInstaller::DefaultBotConfigs() {
    using Game::Interface::Quillon::HighlightType;
    return {
        BotConfig{"CompetitorBot", 20.f, HighlightType::Bot, BotMovementType::Filler,
                  BotCollisionType::Suicide},
        BotConfig{"MosquitoBot", 20.f, HighlightType::Bot, BotMovementType::Random,
                  BotCollisionType::Suicide},
        BotConfig{"TankBot", 30.f, HighlightType::Bot, BotMovementType::ToPlayer, BotCollisionType::Solid},
        BotConfig{"SprinklerBot", 20.f, HighlightType::Bot, BotMovementType::Idle, BotCollisionType::Solid},
    };
}

std::shared_ptr<EncouragingMessagesConfig> QuillonInstaller::DefaultEncouragingMessages() {
    auto config = std::make_shared<EncouragingMessagesConfig>();
    config->NoticeTemplate = Core::Common::TemplateReference(LevelNoticeTemplates::EncouragingMessage);
    config->Messages = {"core.encourage.great", "core.encourage.awesome", "core.encourage.keep_going"};
    config->TriggerGoods = 5;
    config->TriggerGoals = 3;
    return config;
}

void QuillonInstaller::Register(const Settings& settings) {
    // The level's tricks installer binds one handler of each trick kind.
    SlowdownTrickHandler::Register();
    TutorialNoticeTemplates::Register();
    RenderingConfigPack::SetDecorationRenderingConfig(settings.decorationRenderingConfig);
}

void QuillonInstaller::Unregister() {
    Game::CoreKernel::Tricks::TrickHandlerTypes::Remove(typeid(SlowdownTrickHandler));
    RenderingConfigPack::SetDecorationRenderingConfig(nullptr);
}

void QuillonInstaller::BindCheats(Container& level) {
    level.Bind<QuillonCheatsProvider, Core::Admin::ICheatProvider>()
        .FromFactory([](Container& c) {
            std::weak_ptr<QuillonGameplayManager> gameplay = c.Resolve<QuillonGameplayManager>();
            QuillonCheatActions actions;
            actions.RestartLevel = QuillonCheatActions::Restart(
                c.TryResolve<Game::Interface::GameFlow::IGameStateGateway>(),
                c.TryResolve<Game::Interface::Progression::IProgressionManager>());
            actions.ForceWin = [gameplay] {
                if (auto held = gameplay.lock()) held->ForceWin();
            };
            actions.ForceLose = [gameplay] {
                if (auto held = gameplay.lock()) held->ForceLose();
            };
            actions.SkipAdForTricks = [] { return Game::CoreKernel::Tricks::TricksAdsManager::SkipAd; };
            actions.SetSkipAdForTricks = [](bool skip) {
                Game::CoreKernel::Tricks::TricksAdsManager::SkipAd = skip;
            };
            return std::make_shared<QuillonCheatsProvider>(*c.Resolve<QuillonGameContext>(),
                                                           std::move(actions));
        })
        .AsSingle()
        .NonLazy();
    GoalsCheatsProvider::Bind(level);
}

void QuillonInstaller::InstallBindings(Container& container) {
    // The mechanic controllers, made on the level's board when the gameplay manager asks.
    container.Bind<PlayerMechanicController>()
        .FromFactory([](Container& c) {
            auto controller =
                std::make_shared<PlayerMechanicController>(BoardOf(c), c.TryResolve<IJoystickInput>());
            controller->SetMoveSound(c.TryResolve<QuillonAudioManager>());
            return controller;
        })
        .AsSingle();
    BindBot<CompetitorBotController>(container, _settings.botConfigs);
    BindSpawner<CompetitorSpawnerController>(container);
    BindBot<MosquitoBotController>(container, _settings.botConfigs);
    BindSpawner<MosquitoSpawnerController>(container);
    BindBot<TankBotController>(container, _settings.botConfigs);
    BindBot<SprinklerBotController>(container, _settings.botConfigs);
    BindSpawner<SprinklerSpawnerController>(container);
    container.Bind<SpeedUpMechanicController>()
        .FromFactory([](Container& c) { return OnLevel(std::make_shared<SpeedUpMechanicController>(), c); })
        .AsSingle();
    container.Bind<PaintBucketMechanicController>()
        .FromFactory([](Container& c) {
            return OnLevel(std::make_shared<PaintBucketMechanicController>(GridOf(c)), c);
        })
        .AsSingle();
    container.Bind<AdPlaceLockMechanicController>()
        .FromFactory([](Container& c) {
            auto controller = std::make_shared<AdPlaceLockMechanicController>(
                BoardOf(c), c.Resolve<Core::Events::EventDispatcher>());
            controller->SetAdvertManager(c.TryResolve<Core::Interface::Advert::IAdvertManager>());
            return controller;
        })
        .AsSingle();
    container.Bind<DurableMechanicHitController>()
        .FromFactory([](Container& c) {
            return std::make_shared<DurableMechanicHitController>(BoardOf(c),
                                                                  c.Resolve<Core::Events::EventDispatcher>());
        })
        .AsSingle();
    // The freeze and the slow-down join the level's time modifiers while they run.
    container.Bind<StopBotMechanicController>()
        .FromFactory([](Container& c) {
            auto controller = OnLevel(std::make_shared<StopBotMechanicController>(), c);
            controller->SetModifierHost(TimeModifierHost::Of(c.Resolve<QuillonGameplayManager>()));
            return controller;
        })
        .AsSingle();
    container.Bind<AdFieldSlowerMechanicController>()
        .FromFactory([](Container& c) {
            auto controller = OnLevel(std::make_shared<AdFieldSlowerMechanicController>(), c);
            controller->SetModifierHost(TimeModifierHost::Of(c.Resolve<QuillonGameplayManager>()));
            controller->SetAdvertManager(c.TryResolve<Core::Interface::Advert::IAdvertManager>());
            return controller;
        })
        .AsSingle();
    container.Bind<PaintMechanicController>().AsSingle();
    container.Bind<PaintLevelController>()
        .FromFactory([](Container& c) { return std::make_shared<PaintLevelController>(GridOf(c)); })
        .AsSingle();
    BindOnBoard<HatchSpawnerController>(container);
    container.Bind<StopBlockersMechanicController>()
        .FromFactory([](Container& c) {
            return OnLevel(std::make_shared<StopBlockersMechanicController>(GridOf(c)), c);
        })
        .AsSingle();
    // Collected cherries leave through the board, which takes their views away.
    container.Bind<CherryMechanicController>()
        .FromFactory([](Container& c) {
            auto controller = std::make_shared<CherryMechanicController>();
            controller->SetBoard(BoardOf(c));
            return controller;
        })
        .AsSingle();
    BindOnBoard<CherrySpawnerController>(container);
    container.Bind<CherrySpawnerLevelController>()
        .FromFactory([](Container& c) {
            return std::make_shared<CherrySpawnerLevelController>(c.Resolve<CherrySpawnerController>(),
                                                                  c.Resolve<QuillonGameContext>(),
                                                                  c.Resolve<GoalsManager>());
        })
        .AsSingle();
    BindOnBoard<PreSpawnerMechanicController>(container);
    container.Bind<CoinLevelController>()
        .FromFactory([](Container& c) {
            return std::make_shared<CoinLevelController>(c.Resolve<CoinMechanicController>(), BoardOf(c));
        })
        .AsSingle();
    container.Bind<CoinMechanicController, ICoreRewardProvider>()
        .FromFactory([hard = _settings.hardCurrency](Container&) {
            return std::make_shared<CoinMechanicController>(hard);
        })
        .AsSingle();

    container.Bind<Game::Interface::Quillon::ICoreStateResourceLoader, PellmarkCoreResourceLoader>()
        .To<PellmarkCoreResourceLoader>()
        .AsSingle()
        .NonLazy();
    container.Bind<QuillonGameContext>().AsSingle().NonLazy();
    std::weak_ptr<Container> scene = container.shared_from_this();
    container.Bind<QuillonGameplayManager>()
        .FromFactory([scene](Container& c) {
            QuillonGameplayManager::Services services;
            services.context = c.Resolve<QuillonGameContext>();
            services.dispatcher = c.Resolve<Core::Events::EventDispatcher>();
            services.goals = c.Resolve<Game::Interface::Quillon::IGoalsManager>();
            services.winLose = c.TryResolve<Game::Interface::Quillon::IGameplayWinLoseManager>();
            services.clock = c.Resolve<Game::Interface::Quillon::IQuillonTimeManager>();
            services.notices = c.TryResolve<ILevelNotices>();
            services.progression = c.TryResolve<Game::Interface::Progression::IProgressionManager>();
            services.joystick = c.TryResolve<IJoystickInput>();
            services.controllers = [scene](MechanicControllers& controllers,
                                           const std::shared_ptr<MechanicBoard>&) {
                if (auto held = scene.lock()) AddSceneControllers(controllers, *held);
            };
            return std::make_shared<QuillonGameplayManager>(std::move(services));
        })
        .AsSingle()
        .NonLazy();
    // The world layout over the scene's cameras, when it has them.
    container.Bind<WorldLayoutManager>()
        .FromFactory([](Container& c) {
            return std::make_shared<WorldLayoutManager>(
                c.TryResolve<Engine::Render::Camera>("CameraGameplay"),
                c.TryResolve<Engine::Render::Camera>("CameraUI"));
        })
        .AsSingle()
        .NonLazy();
    // The level's hint notice controllers, one notice at a time each. They show through the
    // interface, so a level played without one (the headless runner) has none.
    if (container.HasBinding<Core::Interface::UI::IUIManager>()) {
        BindHintController<TrickHintController>(container);
        BindHintController<LevelTutorialNoticeController>(container);
        BindHintController<CoreTutorialHintController>(container);
        BindHintController<TutorialTextHintController>(container);
        BindHintController<EncouragingNoticeController>(container);
    }
    container.Bind<EncouragingMessagesConfig>().FromInstance(_settings.encouragingMessagesConfig
                                                                 ? _settings.encouragingMessagesConfig
                                                                 : DefaultEncouragingMessages());
    container.Bind<GoalControllerFactory>().AsSingle();
    container.Bind<GoalsManager, Game::Interface::Quillon::IGoalsManager>()
        .To<GoalsManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<QuillonTimeManager, Game::Interface::Quillon::IQuillonTimeManager>()
        .To<QuillonTimeManager>()
        .AsSingle()
        .NonLazy();
    // The gameplay manager's own, once the level has started.
    container.Bind<MovingMechanicsManager>()
        .FromFactory([](Container& c) {
            auto movement = c.Resolve<QuillonGameplayManager>()->Movement();
            if (!movement) throw std::logic_error("The level's movement exists once the level has started");
            return movement;
        })
        .AsSingle();

    container.Bind<GoalsConfig>().FromInstance(_settings.goalsConfig ? _settings.goalsConfig
                                                                     : GoalLooks::DefaultConfig());
    if (_settings.gameContinueConfig)
        container.Bind<GameContinueConfig>().FromInstance(_settings.gameContinueConfig);
    if (_settings.audioNotificationConfig)
        container.Bind<QuillonAudioNotificationConfig>().FromInstance(_settings.audioNotificationConfig);
    for (const auto& config : _settings.mechanicConfigs) {
        if (config) container.BindInstance(typeid(*config), config);
    }
}

}  // namespace Game::Quillon
