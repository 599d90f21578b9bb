/*
 * Wires the objects of one level into a container: mechanic kinds, context, gameplay manager,
 * camera layout, hints, goals, time and configs. Register and Unregister handle static state
 * outside the container, InstallBindings fills the container, and BindCheats adds cheat actions
 * that work on the bound objects. The gameplay manager's factory gathers the other services and
 * hands over a callback that later fetches the mechanic controllers from the scene container. A
 * setting left empty either falls back to a default or leaves its type unbound.
 */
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
#include "Game/Quillon/Mechanics/MechanicKinds.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"
#include "Game/Quillon/UI/Notices/EncouragingMessagesConfig.h"
#include "Game/Quillon/UI/Notices/EncouragingNoticeController.h"
#include "Game/Quillon/UI/Notices/LevelNoticeTemplates.h"
#include "Game/Quillon/UI/Notices/LevelTutorialNoticeController.h"
#include "Game/Quillon/UI/Notices/TutorialNoticeTemplates.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"
#include "Game/Quillon/View/Mechanics/RenderingConfigPack.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"

namespace Game::Quillon {

using Engine::Container::Container;

namespace {

// The level's controllers in kind order (the order of Initialize and of the controller-wide
// ticks).
void AddSceneControllers(MechanicControllers& controllers, Container& c) {
    // InstallBindings binds from this same list, so a kind joined here has already had its chance
    // to bind what it needs.
    for (const auto& kind : MechanicKinds::All()) kind.Join(controllers, c);
}

// Binds one instance under both its own type and the game state interface. The template keyword
// below is required because the type returned by Bind depends on C.
template <class C>
void BindHintController(Container& container) {
    container.Bind<C, Core::Interface::GameState::IGameStateContainer>()
        .template To<C>()
        .AsSingle()
        .NonLazy();
}

}  // namespace

std::vector<BotConfig> QuillonInstaller::DefaultBotConfigs() {
    return MechanicKinds::DefaultBotConfigs();
}

// Used by InstallBindings when the settings carry no messages config. Each call builds a new
// object, so changing one result does not affect another.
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

// What Register stores is reached through static calls, so dropping the level's container does not
// clear it; the handler and the decoration config are taken back here.
void QuillonInstaller::Unregister() {
    Game::CoreKernel::Tricks::TrickHandlerTypes::Remove(typeid(SlowdownTrickHandler));
    RenderingConfigPack::SetDecorationRenderingConfig(nullptr);
}

void QuillonInstaller::BindCheats(Container& level) {
    level.Bind<QuillonCheatsProvider, Core::Admin::ICheatProvider>()
        .FromFactory([](Container& c) {
            // Held weakly so that the cheat actions do not keep the gameplay manager alive. Once
            // it is gone, forcing a win or a loss does nothing.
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
            // Reads the static flag on every call, so it also reports a change made elsewhere.
            actions.SkipAdForTricks = [] { return Game::CoreKernel::Tricks::TricksAdsManager::SkipAd; };
            actions.SetSkipAdForTricks = [](bool skip) {
                Game::CoreKernel::Tricks::TricksAdsManager::SkipAd = skip;
            };
            // The provider is given the context itself, not a shared pointer. The context outlasts
            // this temporary pointer because the container holds it as a single.
            return std::make_shared<QuillonCheatsProvider>(*c.Resolve<QuillonGameContext>(),
                                                           std::move(actions));
        })
        .AsSingle()
        .NonLazy();
    GoalsCheatsProvider::Bind(level);
}

// The order of the bindings matters little for the factories, which look up their services only
// when they run: the gameplay manager's factory asks for IGoalsManager and the clock, both bound
// further down. Checks made directly in this method, such as HasBinding, see only what is bound by
// then.
void QuillonInstaller::InstallBindings(Container& container) {
    // The mechanic controllers, made on the level's board when the gameplay manager asks.
    MechanicKindSettings kinds;
    // Every kind receives the same settings and picks out what it needs in its own Bind.
    kinds.botConfigs = _settings.botConfigs;
    kinds.hardCurrency = _settings.hardCurrency;
    for (const auto& kind : MechanicKinds::All()) kind.Bind(container, kinds);

    container.Bind<Game::Interface::Quillon::ICoreStateResourceLoader, PellmarkCoreResourceLoader>()
        .To<PellmarkCoreResourceLoader>()
        .AsSingle()
        .NonLazy();
    container.Bind<QuillonGameContext>().AsSingle().NonLazy();
    // The container must already be owned by a shared_ptr, or shared_from_this throws. The pointer
    // is weak because the container keeps the gameplay manager, which keeps the callback below; a
    // strong one would close a cycle and neither would be freed.
    std::weak_ptr<Container> scene = container.shared_from_this();
    container.Bind<QuillonGameplayManager>()
        .FromFactory([scene](Container& c) {
            QuillonGameplayManager::Services services;
            // Resolve marks a service the level cannot do without, TryResolve one that may be
            // absent. The win and lose manager, notices, progression and joystick are optional, so
            // the gameplay manager has to cope without them.
            services.context = c.Resolve<QuillonGameContext>();
            services.dispatcher = c.Resolve<Core::Events::EventDispatcher>();
            services.goals = c.Resolve<Game::Interface::Quillon::IGoalsManager>();
            services.winLose = c.TryResolve<Game::Interface::Quillon::IGameplayWinLoseManager>();
            services.clock = c.Resolve<Game::Interface::Quillon::IQuillonTimeManager>();
            services.notices = c.TryResolve<ILevelNotices>();
            services.progression = c.TryResolve<Game::Interface::Progression::IProgressionManager>();
            services.joystick = c.TryResolve<IJoystickInput>();
            // Runs when the gameplay manager calls it, not while the factory does, so it goes
            // through the weak scene pointer instead of the factory's reference. If the scene
            // container is gone, no controllers are added.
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
            // Both cameras have the same type, so the name tells them apart; each is looked up
            // separately and may be missing on its own.
            return std::make_shared<WorldLayoutManager>(
                c.TryResolve<Engine::Render::Camera>("CameraGameplay"),
                c.TryResolve<Engine::Render::Camera>("CameraUI"));
        })
        .AsSingle()
        .NonLazy();
    // The level's hint notice controllers, one notice at a time each. They show through the
    // interface, so a level played without one (the headless runner) has none.
    if (container.HasBinding<Core::Interface::UI::IUIManager>()) {
        // The test above is made at install time, so IUIManager has to be bound before this
        // installer runs; binding it afterwards leaves the level without these controllers.
        BindHintController<TrickHintController>(container);
        BindHintController<LevelTutorialNoticeController>(container);
        BindHintController<CoreTutorialHintController>(container);
        BindHintController<TutorialTextHintController>(container);
        BindHintController<EncouragingNoticeController>(container);
    }
    container.Bind<EncouragingMessagesConfig>().FromInstance(_settings.encouragingMessagesConfig
                                                                 ? _settings.encouragingMessagesConfig
                                                                 : DefaultEncouragingMessages());
    // Lazy, unlike its neighbours: the factory is made when something first asks for it.
    container.Bind<GoalControllerFactory>().AsSingle();
    container.Bind<GoalsManager, Game::Interface::Quillon::IGoalsManager>()
        .To<GoalsManager>()
        .AsSingle()
        .NonLazy();
    // Both types lead to one instance, so the clock given to the gameplay manager is the same
    // object that others get by asking for QuillonTimeManager.
    container.Bind<QuillonTimeManager, Game::Interface::Quillon::IQuillonTimeManager>()
        .To<QuillonTimeManager>()
        .AsSingle()
        .NonLazy();
    // The gameplay manager's own, once the level has started.
    container.Bind<MovingMechanicsManager>()
        .FromFactory([](Container& c) {
            // This binding has to stay lazy. Created along with the non-lazy ones, before the
            // level starts, it would find no movement and throw.
            auto movement = c.Resolve<QuillonGameplayManager>()->Movement();
            if (!movement) throw std::logic_error("The level's movement exists once the level has started");
            return movement;
        })
        .AsSingle();

    container.Bind<GoalsConfig>().FromInstance(_settings.goalsConfig ? _settings.goalsConfig
                                                                     : GoalLooks::DefaultConfig());
    // Without a value there is no binding at all, rather than a default as for GoalsConfig, so
    // users of these two configs must allow for a missing one.
    if (_settings.gameContinueConfig)
        container.Bind<GameContinueConfig>().FromInstance(_settings.gameContinueConfig);
    if (_settings.audioNotificationConfig)
        container.Bind<QuillonAudioNotificationConfig>().FromInstance(_settings.audioNotificationConfig);
    for (const auto& config : _settings.mechanicConfigs) {
        // For a polymorphic config, typeid of the object gives its concrete class, so each is
        // bound under that class and not under the list's element type. Two entries of one class
        // therefore share a key. The null check comes first because there is no object to take the
        // type from.
        if (config) container.BindInstance(typeid(*config), config);
    }
}

}  // namespace Game::Quillon
