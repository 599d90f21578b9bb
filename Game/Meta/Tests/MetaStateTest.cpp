/*
 * Checks the home state's start-up sequence, its container bindings and its HUD without rendering
 * anything. The controller tests use hand-completed steps to show that each step waits for the one
 * before. The HUD tests put a real HUD and module injector in a small container with three widget
 * providers, then drive it with dispatched events and read back which widgets its roots hold. The
 * last test uses the registered HUD template itself to try the switch menu. Work that spans frames
 * moves only when a test steps its loop, so every wait has a frame limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Base/SwitchMenu.h"
#include "Core/UI/Base/UIModel.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/GameFlow/IMetaManager.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/Interface/GameFlow/MetaStateParams.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Meta/MetaInstaller.h"
#include "Game/Meta/MetaStateController.h"
#include "Game/Meta/MetaStateTemplates.h"
#include "Game/Offers/IOfferWidgetFactory.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferController.h"
#include "Game/Offers/OfferEvent.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"

namespace {

using Engine::Scene::GameObject;
using Engine::Tasks::Task;
using Game::Interface::GameFlow::IMetaManager;
using Game::Meta::MetaStateController;

// A step that starts when asked and ends when the test says.
class Step final : public IMetaManager {
public:
    // Keeps a reference to the journal, which therefore has to outlive the step.
    Step(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
    // Writes its name at the moment it is started, then hands out a task that stays open until the
    // test sets a result or an exception on the source.
    Task<> Initialize() override {
        _journal.push_back(_name);
        return source.Task();
    }
    Engine::Tasks::CompletionSource<> source;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class MetaStateControllerTest : public ::testing::Test {
protected:
    // The map's step is bound without an id and the two daily ones under theirs, which is how the
    // controller tells them apart. All three are in place before the controller is resolved,
    // because it takes them from the container when it is created.
    MetaStateControllerTest() {
        container->Bind<IMetaManager>().FromInstance(map);
        container->Bind<IMetaManager>().WithId(MetaStateController::DailyReward).FromInstance(reward);
        container->Bind<IMetaManager>().WithId(MetaStateController::DailyQuests).FromInstance(quests);
        container->Bind<MetaStateController>().AsSingle();
        container->ResolveRoots();
        controller = container->Resolve<MetaStateController>();
    }
    ~MetaStateControllerTest() override { container->Teardown(); }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    // Declared ahead of the steps, which are built with a reference to it.
    std::vector<std::string> started;
    std::shared_ptr<Step> map = std::make_shared<Step>("map", started);
    std::shared_ptr<Step> reward = std::make_shared<Step>("reward", started);
    std::shared_ptr<Step> quests = std::make_shared<Step>("quests", started);
    std::shared_ptr<MetaStateController> controller;
};

TEST_F(MetaStateControllerTest, EachStepStartsOnlyOnceThePreviousHasCompleted) {
    auto initialize = controller->Initialize();
    // The first step starts inside Initialize itself, before any frame has run.
    EXPECT_EQ(started, std::vector<std::string>{"map"});
    // Idle frames alone must not start the next step; only the completion of the map's task does.
    loop.StepFrames(3);
    EXPECT_EQ(started, std::vector<std::string>{"map"});
    map->source.TrySetResult();
    loop.StepUntil([&] { return started.size() == 2; }, 10);
    EXPECT_EQ(started, (std::vector<std::string>{"map", "reward"}));
    reward->source.TrySetResult();
    loop.StepUntil([&] { return started.size() == 3; }, 10);
    EXPECT_EQ(started, (std::vector<std::string>{"map", "reward", "quests"}));
    // All steps have started, but the last one is still open, so the whole can't be complete yet.
    EXPECT_FALSE(initialize.IsCompleted());
    quests->source.TrySetResult();
    ASSERT_TRUE(loop.StepUntil([&] { return initialize.IsCompleted(); }, 10));
    EXPECT_TRUE(initialize.IsCompletedSuccessfully());
}

TEST_F(MetaStateControllerTest, AFailedStepFailsTheTaskAndTheLaterStepsNeverRun) {
    auto initialize = controller->Initialize();
    // The exception is put on the task of the first step, so the controller meets it while waiting
    // and not in the call that starts the step.
    map->source.TrySetException(std::make_exception_ptr(std::runtime_error("map")));
    ASSERT_TRUE(loop.StepUntil([&] { return initialize.IsCompleted(); }, 10));
    EXPECT_TRUE(initialize.IsFaulted());
    // Neither daily step was started after the failure.
    EXPECT_EQ(started, std::vector<std::string>{"map"});
}

// A step that is done as soon as it starts.
class Done final : public IMetaManager {
public:
    // The task is complete before it is returned, so a controller made only of such steps needs no
    // loop.
    Task<> Initialize() override { return Engine::Tasks::CompletedTask(); }
};

TEST(MetaStateControllerAlone, BothDailyStepsAreRequired) {
    // Leaves out one daily step per round and binds the other, so each is shown to be required by
    // itself.
    for (const char* missing : {MetaStateController::DailyReward, MetaStateController::DailyQuests}) {
        auto container = Engine::Container::Container::CreateRoot();
        for (const char* id : {MetaStateController::DailyReward, MetaStateController::DailyQuests})
            if (std::string(id) != missing)
                container->Bind<IMetaManager>().WithId(id).FromInstance(std::make_shared<Done>());
        container->Bind<MetaStateController>().AsSingle();
        // The failure comes when the controller is resolved, not later when it is initialized.
        EXPECT_THROW(container->Resolve<MetaStateController>(), std::exception) << missing;
        container->Teardown();
    }

    // With both daily steps but no map step the controller still resolves: the step without an id
    // is optional.
    auto container = Engine::Container::Container::CreateRoot();
    for (const char* id : {MetaStateController::DailyReward, MetaStateController::DailyQuests})
        container->Bind<IMetaManager>().WithId(id).FromInstance(std::make_shared<Done>());
    container->Bind<MetaStateController>().AsSingle();
    auto initialize = container->Resolve<MetaStateController>()->Initialize();
    // No frame is stepped here; every step finishes at once, so the sequence is already complete
    // when Initialize returns.
    EXPECT_TRUE(initialize.IsCompletedSuccessfully());
    container->Teardown();
}

class Holder final : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return params; }
    Core::Interface::GameState::StateType PrevState() const override { return {}; }
    Core::Interface::GameState::StateType CurrState() const override { return {}; }
    // Public so that the test can set it and compare the same pointer later.
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> params;
};

TEST(MetaInstallerTest, BindsTheContextWithTheEnteredParametersThenTheController) {
    auto root = Engine::Container::Container::CreateRoot();
    auto holder = std::make_shared<Holder>();
    // Set before the installer runs, since the context takes the parameters from the holder when
    // it is made.
    holder->params = std::make_shared<Game::Interface::GameFlow::MetaStateParams>();
    root->Bind<Core::Interface::GameState::IGameStateHolder>().FromInstance(holder);
    auto scene = root->CreateChild("Home");
    // The controller can't be resolved without the two daily steps, and the installer is tested
    // here without the features that normally supply them.
    for (const char* id : {MetaStateController::DailyReward, MetaStateController::DailyQuests})
        scene->Bind<IMetaManager>().WithId(id).FromInstance(std::make_shared<Done>());
    scene->Install<Game::Meta::MetaInstaller>();
    scene->ResolveRoots();
    auto context = scene->Resolve<Game::Meta::MetaStateContext>();
    EXPECT_EQ(context->Params(), holder->params);
    // The interface and the concrete type must lead to one shared object; two separate contexts
    // would let parts of the state see different data. The same is checked for the controller
    // below.
    EXPECT_EQ(scene->Resolve<Core::Interface::GameState::IGameStateContext>(), context);
    auto controller = scene->Resolve<MetaStateController>();
    EXPECT_EQ(controller->Context(), context);
    EXPECT_EQ(scene->Resolve<Core::Interface::GameState::IGameStateController>(), controller);
    root->Teardown();
}

// The HUD's widgets, spawned at once.
class WidgetModule final : public Core::UI::UIModule<> {};

class InstantInstantiator final : public Core::Common::IAssetInstantiator {
public:
    // Contains no wait, so the object is ready as soon as the coroutine has run. It is named after
    // the key and gets a module component, which the injector needs to find on what it spawns. A
    // null parent simply gives an object without one; position and rotation are ignored.
    Task<std::shared_ptr<GameObject>> InstantiateAsync(const Core::Common::AssetKey& key,
                                                       std::shared_ptr<Engine::Scene::Transform> parent,
                                                       Engine::Scene::Vec3,
                                                       Engine::Scene::Quaternion) override {
        auto object = GameObject::CreateUI(key.RuntimeKey(), parent ? parent->GetGameObject() : nullptr);
        object->AddComponent<WidgetModule>();
        co_return object;
    }
    // Destroys through the scene's ordinary Destroy rather than DestroyImmediate, which is one
    // reason the tests step a few frames after a widget is removed.
    bool ReleaseInstance(const std::shared_ptr<GameObject>& instance) override {
        Engine::Scene::Destroy(instance);
        return true;
    }
};

class Provider final : public Game::Interface::GameFlow::IWidgetProvider {
public:
    // The id "widgets" has to match the one the fixture gives to its root, or the widget would
    // have nowhere to go.
    explicit Provider(std::string id)
        : injection(std::make_shared<Core::UI::UIModuleInjection>(Core::Common::AssetKey("widget"), "widgets",
                                                                  std::move(id), 0)) {}
    // Hands out the same injection on every call, so a test can later name exactly that one in an
    // unregistration event.
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override { return injection; }
    std::shared_ptr<Core::UI::UIModuleInjection> injection;
};

class Restore final : public Game::Interface::Lives::ILivesRestoreManager {
public:
    // Records the two arguments in the order they come, placement first, and reports success at
    // once.
    Task<> TryRestoreLivesAsync(std::string placement, std::string source) override {
        asked.emplace_back(std::move(placement), std::move(source));
        return Engine::Tasks::CompletedTask();
    }
    Task<Game::Interface::Lives::LivesRestoreResult> ShowRestoreWindowAsync(std::string, bool) override {
        co_return Game::Interface::Lives::LivesRestoreResult{};
    }
    std::vector<std::pair<std::string, std::string>> asked;
};

class BankJournal final : public Engine::Container::IInjectable,
                          public Core::Events::HandlesEvents<BankJournal> {
public:
    // Nothing to fetch, but the object still has to pass through the container's Inject: that is
    // what connects its handlers to the dispatcher.
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<BankJournal>& table) {
        table.On(Game::Interface::Bank::BankEvent::SHOW, &BankJournal::OnShow, 0);
    }
    // Keeps every event instead of only the last, so that a test can also check that none arrived
    // or that just one did.
    void OnShow(const Game::Interface::Bank::BankEvent& event) {
        shows.emplace_back(event.Source(), event.Reason());
    }
    std::vector<std::pair<std::string, Game::Interface::Bank::BankReason>> shows;
};

// Makes the protected ShowCompletion callable, so a test can hold the task and wait for the
// filling of the widgets directly.
class TestHUD final : public Game::Meta::MetaHUD {
public:
    using MetaHUD::ShowCompletion;
};

class MetaHUDTest : public ::testing::Test {
protected:
    // Builds the services first and the HUD last. The event layer is attached to the root before
    // the project container is made, and the context is set before any UI object exists. The HUD
    // gets its module injector, complete with instantiator and root, before it is injected itself,
    // so that it is fully equipped by the time it is used.
    MetaHUDTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        dispatcher = Core::Events::AttachEventLayer(*root);
        project = root->CreateChild("Project");
        project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        project->Bind<Core::UI::UITutorialLocker>().FromInstance(locker);
        project->Bind<Game::Interface::Lives::ILivesRestoreManager>().FromInstance(restore);
        // The order is kept in the list of providers as well, so index 1 is "quests" in the tests
        // below.
        for (const char* id : {"pass", "quests", "reward"}) {
            providers.push_back(std::make_shared<Provider>(id));
            project->Bind<Game::Interface::GameFlow::IWidgetProvider>().FromInstance(providers.back());
        }
        project->ResolveRoots();
        project->Inject(bank);
        Core::Events::ContainerContext::Instance().Setup(*project);
        host = GameObject::CreateUI("MetaHUD");
        hud = host->AddComponent<TestHUD>();
        injector = host->AddComponent<Core::UI::UIModuleInjector>();
        injector->UseInstantiator(std::make_shared<InstantInstantiator>());
        auto widgets = GameObject::CreateUI("Widgets", host)->AddComponent<Core::UI::UIModuleRoot>();
        widgets->SetID("widgets");
        injector->SetRoots({widgets});
        hud->SetModuleInjector(injector);
        // Cast to the base so that the injection treats it as the HUD type under test, not as the
        // derived helper.
        project->Inject(std::static_pointer_cast<Game::Meta::MetaHUD>(hud));
    }
    // The HUD's objects go while the containers and the dispatcher they use are still alive; then
    // the project goes before its parent.
    ~MetaHUDTest() override {
        Engine::Scene::DestroyImmediate(host);
        Engine::Scene::SceneManager::Instance().Reset();
        project->Teardown();
        root->Teardown();
    }

    // Collects the ids root by root in the order of their injections, so comparing with a list
    // checks the order of the widgets too. The loop variable hides the container member of the
    // same name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& root : injector->Roots())
            for (const auto& module : root->Injections()) ids.push_back(module->InstanceID());
        return ids;
    }

    // The first member, so it is made before and destroyed after everything that may have work
    // waiting on it.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Engine::Container::Container> project;
    std::shared_ptr<Core::UI::UITutorialLocker> locker = std::make_shared<Core::UI::UITutorialLocker>();
    std::shared_ptr<Restore> restore = std::make_shared<Restore>();
    std::shared_ptr<BankJournal> bank = std::make_shared<BankJournal>();
    std::vector<std::shared_ptr<Provider>> providers;
    std::shared_ptr<GameObject> host;
    std::shared_ptr<TestHUD> hud;
    std::shared_ptr<Core::UI::UIModuleInjector> injector;
};

TEST_F(MetaHUDTest, ShowsOneWidgetPerProviderAndFollowsRegistrations) {
    auto show = hud->ShowCompletion({});
    // Waits for both conditions, because a finished show alone doesn't prove that three widgets
    // have arrived.
    ASSERT_TRUE(loop.StepUntil([&] { return show.IsCompleted() && Shown().size() == 3; }, 60));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"pass", "quests", "reward"}));

    auto later = std::make_shared<Provider>("streak");
    // A registration carries the provider, while the unregistration below carries the injection to
    // remove. The casts matter because the event is built from the interface type.
    dispatcher->Dispatch(Game::Interface::GameFlow::WidgetProviderEvent(
        Game::Interface::GameFlow::WidgetProviderEvent::REGISTERED,
        std::static_pointer_cast<Game::Interface::GameFlow::IWidgetProvider>(later)));
    ASSERT_TRUE(loop.StepUntil([&] { return Shown().size() == 4; }, 60));

    dispatcher->Dispatch(Game::Interface::GameFlow::WidgetProviderEvent(
        Game::Interface::GameFlow::WidgetProviderEvent::UNREGISTERED,
        std::static_pointer_cast<Core::Interface::UI::IUIModuleInjection>(providers[1]->injection)));
    loop.StepFrames(2);
    // Taking out the middle widget leaves the others in place, with the one added later at the
    // end.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"pass", "reward", "streak"}));
}

// An offer's HUD teaser: a widget model that goes into the HUD's widget root.
class Teaser final : public Core::UI::UIModel, public Core::UI::UIModuleInjection {
public:
    // The two bases share the work: the model part belongs to the offer, and the injection part
    // tells the HUD what to spawn, in which root and under which id.
    explicit Teaser(std::string id)
        : UIModel("Offers/Teaser"),
          UIModuleInjection(Core::Common::AssetKey("teaser"), "widgets", std::move(id), 1) {}
};

// Only the offer "sale" has a teaser; a new one on every ask.
class TeaserFactory final : public Game::Offers::IOfferWidgetFactory {
public:
    std::shared_ptr<Core::UI::UIModel> TryCreate(
        const std::shared_ptr<Game::Offers::OfferModel>& offer) override {
        // Null means that the offer has no teaser, and the HUD then shows nothing for it.
        if (offer->Config()->Id != "sale") return nullptr;
        return std::make_shared<Teaser>("teaser_sale");
    }
};

TEST_F(MetaHUDTest, OffersWithATeaserShowItUntilTheyGo) {
    // Done before the manager is set up, so that the offer types are known when offers are
    // registered.
    Game::Offers::OffersInstaller::RegisterTypes();
    auto offers = std::make_shared<Game::Offers::OfferManager>();
    Game::Offers::OfferModel::Services services;
    services.WidgetFactories = {std::make_shared<TeaserFactory>()};
    offers->Set(std::make_shared<Core::Testing::MemoryProfile>(), nullptr, services);
    // Setup has to finish before the first offer is registered, and each registration is waited
    // for before the next one starts.
    auto ready = offers->Setup();
    ASSERT_TRUE(loop.StepUntil([&] { return ready.IsCompleted(); }, 10));
    for (const char* id : {"sale", "plain"}) {
        auto config = std::make_shared<Game::Offers::OfferConfig>();
        config->Id = id;
        auto registered = offers->Register(id, config, nullptr);
        ASSERT_TRUE(loop.StepUntil([&] { return registered.IsCompleted(); }, 10));
        ASSERT_TRUE(registered.Result());
    }
    // The fixture's constructor injected the HUD before there was an offer manager to find, so it
    // is injected a second time once the manager is bound.
    project->Bind<Game::Offers::OfferManager>().FromInstance(offers);
    project->Inject(std::static_pointer_cast<Game::Meta::MetaHUD>(hud));

    auto show = hud->ShowCompletion({});
    // Four widgets from five sources: three providers and the offer "sale", while the offer
    // "plain" adds none.
    ASSERT_TRUE(loop.StepUntil([&] { return show.IsCompleted() && Shown().size() == 4; }, 60));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"pass", "quests", "reward", "teaser_sale"}));

    // The first event is about an offer that has no teaser and must remove nothing; the second
    // takes away the teaser of "sale". Only the providers' three widgets may be left after both.
    dispatcher->Dispatch(
        Game::Offers::OfferEvent(Game::Offers::OfferEvent::FULFILL, offers->TryGet("plain")));
    dispatcher->Dispatch(Game::Offers::OfferEvent(Game::Offers::OfferEvent::DESTROY, offers->TryGet("sale")));
    loop.StepFrames(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"pass", "quests", "reward"}));
    // Ends the offers before the fixture takes down the HUD and the containers.
    offers->Dispose();
}

TEST_F(MetaHUDTest, ShopAndLivesButtonsAskTheirServicesUnlessTheUIIsLocked) {
    locker->SetLocked(true);
    hud->ShowBank();
    hud->RestoreLives();
    // Checked without stepping a frame, as is the unlocked case below, so both calls take effect
    // directly.
    EXPECT_TRUE(bank->shows.empty());
    EXPECT_TRUE(restore->asked.empty());

    locker->SetLocked(false);
    hud->ShowBank();
    hud->RestoreLives();
    // Exactly one entry after unlocking: the call made under the lock was dropped, not kept and
    // replayed.
    ASSERT_EQ(bank->shows.size(), 1u);
    EXPECT_EQ(bank->shows[0].first, "widget_meta");
    EXPECT_EQ(bank->shows[0].second, Game::Interface::Bank::BankReason::User);
    // The pair reads as placement, then source.
    EXPECT_EQ(restore->asked,
              (std::vector<std::pair<std::string, std::string>>{{"widget", "restore_lives_meta"}}));
}

}  // namespace

namespace {

// The switch menu's leaderboard tab without a leagues run refuses to show: the menu stays on
// the home tab.
TEST(MetaHUDTemplateTest, TheLeaderboardTabWithoutARunLeavesTheMenuOnItsDefault) {
    // Declared first, so it is there for any work the HUD starts and is destroyed last.
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    Game::Meta::MetaStateTemplates::Register();
    // Instantiated without a parent and without an injection callback, so the leaderboard button
    // has no leagues run to work with.
    auto hud = Engine::Scene::TemplateRegistry::Instance().Instantiate(Game::Meta::MetaStateTemplates::HUD);
    auto menu = hud->GetComponentInChildren<Core::UI::SwitchMenu>(true);
    auto coming = hud->GetComponentInChildren<Game::Tournaments::Leagues::LeaguesSwitchButton>(true);
    ASSERT_TRUE(menu && coming && menu->Default());
    // Puts the menu in a known state; otherwise the check that the default tab is active could
    // pass or fail for other reasons than the refused switch.
    menu->Activate(menu->Default());
    auto change = menu->Switch(coming);
    // A refused switch still completes its task, so a caller waiting on it isn't left hanging.
    ASSERT_TRUE(loop.StepUntil([&] { return change.IsCompleted(); }, 60));
    EXPECT_FALSE(coming->IsActive());
    EXPECT_TRUE(menu->Default()->IsActive());
    // The index is checked along with the tabs' own flags, so the menu's record and what is shown
    // can't drift apart unnoticed.
    EXPECT_EQ(menu->Index(), 0);
    // The HUD is destroyed before the scene manager and the registry are reset, so no later test
    // finds its objects or templates.
    Engine::Scene::DestroyImmediate(hud);
    Engine::Scene::SceneManager::Instance().Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
}

}  // namespace
