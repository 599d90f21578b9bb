/*
 * Drives a HUDManager through creation, show, hide and removal, and checks what the scene, the
 * events and the log then say. The fixture binds a recording quit manager, injects a listener that
 * notes each phase, and resolves the manager by its interface. Tasks are run to their end by
 * ui.Finish, so each expectation sees a settled state. Tests that need a HUD create it first,
 * because a show or hide without one has nothing to act on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/Quit/IQuitManager.h"
#include "Core/Interface/UI/IUIModuleInitializable.h"
#include "Core/UI/Hud/HUD.h"
#include "Core/UI/Hud/HUDEvent.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Testing/UITesting.h"

namespace {

using namespace UITesting;

// Adds nothing to HUD, but its name counts: the back-button test expects the string "HomeHUD" from
// the quit prompt.
class HomeHUD final : public Core::UI::HUD {};

// A module of the HUD that notes its initializations.
class InitProbe final : public Engine::Scene::Component, public Core::Interface::UI::IUIModuleInitializable {
public:
    Task<> Initialize(CancellationToken) override {
        // A count instead of a flag, so that a module initialized twice by one show would fail the
        // check for 1.
        ++initialized;
        return Engine::Tasks::CompletedTask();
    }
    int initialized = 0;
};

class QuitManager final : public Core::Interface::Quit::IQuitManager {
public:
    Task<> Show(std::string source) override {
        sources.push_back(std::move(source));
        return Engine::Tasks::CompletedTask();
    }
    std::vector<std::string> sources;
};

// Notes the HUD phases it hears.
class PhaseListener final : public Engine::Container::IInjectable,
                            public Core::Events::HandlesEvents<PhaseListener> {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<PhaseListener>& t) {
        using Core::UI::HUDEvent;
        for (const char* type : {HUDEvent::SHOW_INITIATION, HUDEvent::SHOW_COMPLETION,
                                 HUDEvent::HIDE_INITIATION, HUDEvent::HIDE_COMPLETION})
            t.On(type, &PhaseListener::Heard);
    }
    // Notes the type before calling onHeard, so the phase is on record even when the callback
    // removes the HUD. The callback runs inside the dispatch, while the manager's show or hide is
    // still under way.
    void Heard(const Core::UI::HUDEvent& event) {
        heard.push_back(event.Type());
        if (onHeard) onHeard(event.Type());
    }
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onHeard;
};

class HUDTest : public ::testing::Test {
protected:
    // The event system object and the quit manager are set up before the manager is resolved, so
    // both are in place for what is resolved or created afterwards.
    HUDTest() {
        dispatcher = ui.dispatcher;
        events->AddComponent<Core::Common::EventSystemContainer>();
        ui.container->Bind<Core::Interface::Quit::IQuitManager>().FromInstance(quit);
        ui.container->Inject(listener);
        // The cast gives null if the interface is bound to another class, and every test would
        // then fail at its first use of hud.
        hud = std::dynamic_pointer_cast<Core::UI::HUDManager>(
            ui.container->Resolve<Core::Interface::GameState::IHUDManager>());
        RegisterView<HomeHUD>("HUD/Home");
    }

    // Returns what the manager holds afterwards, not what this creation made: after a refused
    // creation that is the earlier HUD, and null if there is none. It is also null when the
    // current HUD is not a HomeHUD.
    std::shared_ptr<HomeHUD> Create(const std::string& address = "HUD/Home") {
        auto task = hud->CreateHUD<HomeHUD>(address);
        EXPECT_TRUE(ui.Finish(task));
        return std::dynamic_pointer_cast<HomeHUD>(hud->Current());
    }
    // False without a HUD as well as with a hidden one, so a test that means "hidden" first checks
    // that a HUD exists.
    bool Shown() const {
        auto current = hud->Current();
        return current && current->Owner().ActiveInHierarchy();
    }
    // A failed ASSERT leaves only this function; the calling test goes on with its next line.
    void Run(Task<> task) { ASSERT_TRUE(ui.Finish(task)); }

    // Declared first and so destroyed last: the container and canvas in it outlive the references
    // held by the members below.
    UIFixture ui;
    std::shared_ptr<Engine::Scene::GameObject> events = Engine::Scene::GameObject::Create("EventSystem");
    std::shared_ptr<QuitManager> quit = std::make_shared<QuitManager>();
    std::shared_ptr<PhaseListener> listener = std::make_shared<PhaseListener>();
    std::shared_ptr<Core::UI::HUDManager> hud;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
};

TEST_F(HUDTest, ShowAndHideRequestsAreCountedAndTheHUDShowsOnlyBetweenTheFirstAndTheLast) {
    Run(hud->Hide());
    EXPECT_EQ(hud->Visibility(), 0) << "nothing to hide before a HUD exists";
    auto home = Create();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(Shown()) << "a new HUD is hidden";
    Run(hud->Hide());
    EXPECT_EQ(hud->Visibility(), 0) << "a hide before any show changes nothing";
    // Two shows, then one hide, leave one request open, so the HUD stays; the second hide takes
    // the last one and hides it. The third finds none and must keep the count at 0.
    Run(hud->Show());
    Run(hud->Show());
    EXPECT_TRUE(Shown());
    Run(hud->Hide());
    EXPECT_TRUE(Shown()) << "one show request is still outstanding";
    Run(hud->Hide());
    EXPECT_FALSE(Shown());
    // Drops the phases of the shows and hides above, so that the list can only fill from the third
    // hide.
    listener->heard.clear();
    Run(hud->Hide());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hud->Visibility(), 0);
    EXPECT_TRUE(listener->heard.empty()) << "a third hide runs no hide";
    EXPECT_TRUE(ui.NothingLogged());
}

TEST_F(HUDTest, TheHUDAnnouncesItsFourPhasesInOrder) {
    Create();
    Run(hud->Show());
    Run(hud->Hide());
    using Core::UI::HUDEvent;
    // Comparing whole vectors also catches a phase that is announced twice, not just a wrong
    // order.
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{HUDEvent::SHOW_INITIATION, HUDEvent::SHOW_COMPLETION,
                                        HUDEvent::HIDE_INITIATION, HUDEvent::HIDE_COMPLETION}));
}

TEST_F(HUDTest, ASecondHUDIsRefusedAndTheFirstStays) {
    auto first = Create();
    ASSERT_NE(first, nullptr);
    auto task = hud->CreateHUD<HomeHUD>("HUD/Home");
    // The refused creation still finishes its task; the refusal shows only in the log and in the
    // unchanged current HUD.
    ASSERT_TRUE(ui.Finish(task));
    EXPECT_TRUE(ui.log.Contains("HUD is already exists!"));
    EXPECT_EQ(hud->Current(), first);
}

TEST_F(HUDTest, AStateThatNamesNoTemplateGetsNoHUDAndNoError) {
    Create("");
    EXPECT_EQ(hud->Current(), nullptr);
    // With no HUD there, the show, the hide and the removal must all pass without a log entry.
    Run(hud->Show());
    Run(hud->Hide());
    hud->RemoveHUD();
    EXPECT_TRUE(ui.NothingLogged());
}

TEST_F(HUDTest, TheBackButtonOnABareHUDOpensTheQuitPromptWithTheHUDsClassName) {
    auto home = Create();
    Run(hud->Show());
    auto system = Core::Common::EventSystemContainer::Instance();
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(system->Listeners().empty());
    // The cast moves the HUD's pointer to its listener base, which may lie at another address than
    // the object itself; both sides then compare as the same type.
    ASSERT_EQ(system->Listeners().back().get(),
              static_cast<Core::Common::EventSystemContainer::IBackButtonListener*>(home.get()));
    system->Listeners().back()->OnBackButton();
    EXPECT_EQ(quit->sources, (std::vector<std::string>{"HomeHUD"}));
    Run(hud->Hide());
    EXPECT_TRUE(system->Listeners().empty()) << "the hidden HUD leaves the back-button stack";
}

TEST_F(HUDTest, RemoveHUDGivesTheViewBackAndTheNextStateCreatesItsOwn) {
    auto first = Create();
    Run(hud->Show());
    Run(hud->Hide());
    hud->RemoveHUD();
    EXPECT_EQ(hud->Current(), nullptr);
    // Works only because RemoveHUD cleared the current HUD; otherwise this creation would be
    // refused like any second one.
    auto second = Create();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(hud->Visibility(), 0);
    EXPECT_TRUE(ui.NothingLogged());
}

// The manager is the HUD's only holder; a listener of the hide removes the HUD under way.
TEST_F(HUDTest, AHideListenerThatRemovesTheHUDWithTheManagerAsItsOnlyHolder) {
    // The shared pointer returned by Create dies with this statement, so the test itself does not
    // keep the HUD alive during the hide.
    std::weak_ptr<HomeHUD> watch = Create();
    Run(hud->Show());
    listener->onHeard = [this](const std::string& type) {
        // Removes the HUD at the first phase of the hide, when the rest of that hide is still to
        // run.
        if (type == Core::UI::HUDEvent::HIDE_INITIATION) hud->RemoveHUD();
    };
    Run(hud->Hide());
    listener->onHeard = nullptr;
    EXPECT_EQ(hud->Current(), nullptr);
    auto removed = watch.lock();
    ASSERT_NE(removed, nullptr) << "kept by the pool for the next state";
    EXPECT_FALSE(removed->Owner().ActiveInHierarchy());
    removed.reset();
    EXPECT_NE(Create(), nullptr) << "the next HUD comes from the pool";
    EXPECT_TRUE(ui.NothingLogged());
}

TEST_F(HUDTest, TwoCreationsStartedTogetherLeaveOneHUDInTheScene) {
    // Both creations are requested before either is finished, so the second cannot count on seeing
    // the first one's completed HUD.
    auto first = hud->CreateHUD<HomeHUD>("HUD/Home");
    auto second = hud->CreateHUD<HomeHUD>("HUD/Home");
    ASSERT_TRUE(ui.Finish(first));
    ASSERT_TRUE(ui.Finish(second));
    ASSERT_NE(hud->Current(), nullptr);
    EXPECT_TRUE(ui.log.Contains("HUD is already exists!"));
    std::size_t live = 0;
    // Searches inactive objects too, because the new HUD is still hidden and counts only by being
    // the current one. A surplus HUD left active would make the count 2; an inactive surplus is
    // not counted.
    for (auto& view : ui.canvas->GetGameObject()->GetComponentsInChildren<HomeHUD>(true))
        if (view->Owner().ActiveInHierarchy() || view == hud->Current()) ++live;
    EXPECT_EQ(live, 1u);
}

TEST_F(HUDTest, ItsShowInitializesTheModulesThatAreActiveBelowIt) {
    Engine::Scene::TemplateRegistry::Instance().Register("HUD/Modules", [] {
        auto root = Engine::Scene::GameObject::CreateUI("HUD");
        root->AddComponent<HomeHUD>();
        Engine::Scene::GameObject::CreateUI("On", root)->AddComponent<InitProbe>();
        auto off = Engine::Scene::GameObject::CreateUI("Off", root);
        // Switched off before its probe is added, so that the probe is never active.
        off->SetActive(false);
        off->AddComponent<InitProbe>();
        return root;
    });
    auto home = Create("HUD/Modules");
    ASSERT_NE(home, nullptr);
    Run(hud->Show());
    auto probes = home->GetComponentsInChildren<InitProbe>(true);
    // Guards the two index accesses below; the search includes inactive objects, or the second
    // probe would be missing.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->initialized, 1) << "the active module";
    EXPECT_EQ(probes[1]->initialized, 0) << "the inactive one";
}

}  // namespace
