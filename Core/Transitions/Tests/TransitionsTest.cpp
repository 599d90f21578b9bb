/*
 * Runs the state manager with the boot, loading and default transitions on a stepped test loop,
 * and checks what shows at which frame. A stub setup manager supplies the progress, a watcher
 * records the hole and the frame number at each transition event, and the test states record the
 * hole as they exit. Each fixture test calls Start first to bind and resolve the services; those
 * that need the first screen then call Boot. What the states record goes through statics, which
 * the fixture clears between tests.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Device/Device.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GameState/GameStateInstaller.h"
#include "Core/GameState/GameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/GameState/TransitionEvent.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/SetupEvent.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Core/Transitions/InitialTransition.h"
#include "Core/Transitions/LoadingTransition.h"
#include "Core/Transitions/TransitionTemplates.h"
#include "Core/Transitions/TransitionsInstaller.h"
#include "Core/UI/Base/UIManager.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Text.h"

namespace TransitionTesting {

using Core::Interface::GameState::TransitionEvent;
using Core::Transitions::DefaultLoadingScreen;
using Core::Transitions::InitialLoadingScreen;
using Engine::Tasks::Task;

// Setup stub whose progress the tests move by hand; nothing is ever reported ready, so the screens
// have just the progress to go by.
class SetupManager : public Core::Interface::Setup::ISetupManager {
public:
    Task<> Setup(std::vector<Core::Interface::Setup::SetupID>,
                 std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    bool IsReady(Core::Interface::Setup::SetupID) const override { return false; }
    bool IsReady(const std::vector<Core::Interface::Setup::SetupID>&) const override { return false; }
    float Progress(const std::vector<Core::Interface::Setup::SetupID>&) const override { return progress; }
    float progress = 0.f;

protected:
    void RegisterSetupable(std::shared_ptr<Core::Interface::Setup::ISetupable>,
                           Core::Interface::Setup::SetupAttribute, std::string) override {}
};

// One reading of the iris. The -1 values lie outside the valid ranges, so a reading taken with no
// screen up cannot pass for a closed hole of radius 0.
struct HoleState {
    bool on = false;
    float radius = -1.f;
    float alpha = -1.f;
    float centreAlpha = -1.f;
};

// The UI manager of the running test, reachable from states and watcher without an instance. Start
// fills it when the UI is installed and TearDown empties it; it stays null in a test without UI.
inline std::shared_ptr<Core::UI::UIManager>& Screens() {
    static std::shared_ptr<Core::UI::UIManager> screens;
    return screens;
}

// Reads the iris through the registered default screen. Without a manager, a registered screen or
// a hole, the untouched defaults come back, with on false.
inline HoleState ReadHole() {
    HoleState state;
    if (!Screens()) return state;
    auto screen =
        std::dynamic_pointer_cast<DefaultLoadingScreen>(Screens()->Registered(typeid(DefaultLoadingScreen)));
    if (!screen || !screen->Hole()) return state;
    auto& hole = *screen->Hole();
    state.on = hole.IsOn();
    const auto& overlay = hole.OverlayFor(1080, 1920);
    state.radius = overlay.Radius();
    state.alpha = overlay.BaseAlpha();
    // The centre of a 1080 by 1920 overlay is (540, 960), so this point lies one unit to its
    // right: inside even a small hole, and dark only once the hole has closed.
    state.centreAlpha = overlay.AlphaAt({541.f, 960.f});  // next to the centre
    return state;
}

// Static because the tests pass states by type and hold no instance to ask.
inline std::vector<HoleState>& SeenAtExit() {
    static std::vector<HoleState> seen;
    return seen;
}

// A state whose own steps finish at once, so the frames a change takes come from the transition.
// Its exit is the moment the old state would vanish, which is why the hole is read there.
class Instant : public Core::Interface::GameState::IGameState {
public:
    Task<> SwitchScene(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        SeenAtExit().push_back(ReadHole());
        return Engine::Tasks::CompletedTask();
    }
};
class MetaState final : public Instant {};
class CoreState final : public Instant {};

// Notes the hole and the input blockers at each transition event.
class Watcher : public Core::Events::HandlesEvents<Watcher>, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<Watcher>& t) {
        t.On(TransitionEvent::SHOW_INITIATION, &Watcher::Note)
            .On(TransitionEvent::SHOW_COMPLETION, &Watcher::Note)
            .On(TransitionEvent::HIDE_INITIATION, &Watcher::Note)
            .On(TransitionEvent::HIDE_COMPLETION, &Watcher::Note);
    }
    // The lists grow together, so one index gives the type, hole and frame of the same event.
    void Note(const TransitionEvent& e) {
        seen.push_back(e.Type());
        holes.push_back(ReadHole());
        frames.push_back(Engine::Runtime::Time::FrameCount());
    }
    std::vector<std::string> seen;
    std::vector<HoleState> holes;
    std::vector<std::int64_t> frames;
};

}  // namespace TransitionTesting

namespace {

using namespace TransitionTesting;
using Core::Common::EventSystemContainer;
using Core::Interface::GameState::InitState;
using Core::Transitions::DefaultTransition;
using Core::Transitions::InitialTransition;
using Core::Transitions::LoadingTransition;

// Holds the services of one test. The loop is declared first and so is destroyed last, after the
// containers and everything that may still run on it; the project container is made from the root
// and has to follow it.
class TransitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static, so readings of an earlier test would still be in it.
        SeenAtExit().clear();
        scenes.Reset();
        scenes.SetParentContainer(project);
        Engine::Scene::TemplateRegistry::Instance().Clear();
        // Carries the count of input blockers that the tests read.
        Engine::Scene::GameObject::Create("EventSystem")->AddComponent<EventSystemContainer>();
    }
    void TearDown() override {
        // Let go before the scenes are reset, so the static does not carry this test's manager
        // into the next one.
        Screens().reset();
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
    }

    // Bindings and installers come before ResolveRoots, and the manager is resolved after it.
    // Passing false leaves out the UI and transition installers, the pool and the initial screen,
    // which is how a game without a UI manager is played through.
    void Start(bool withUI = true) {
        project->Bind<Core::Interface::Setup::ISetupManager>().FromInstance(setup);
        // The table is empty, so texts come from the fallback: the key loading_hint_2 reads "tip
        // loading_hint_2".
        project->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(WindowTesting::StubTexts::Table{},
                                                       [](const std::string& key) { return "tip " + key; }));
        if (withUI) {
            project->Install<Core::UI::UIInstaller>();
            project->Install<Core::Transitions::TransitionsInstaller>();
        }
        project->Install<Core::GameState::GameStateInstaller>();
        project->ResolveRoots();
        // The watcher's own Inject does nothing; passing it through the container is the step that
        // connects it to the events.
        project->Inject(watcher);
        manager = project->Resolve<Core::GameState::GameStateManager>();
        if (withUI) {
            Screens() = project->Resolve<Core::UI::UIManager>();
            // The states here switch no scene: one pool serves every transition.
            auto ui = Engine::Scene::GameObject::Create("UI");
            Engine::Scene::DontDestroyOnLoad(ui);
            project->Inject(ui->AddComponent<Core::UI::UIPool>());
            Core::Transitions::TransitionTemplates::PlaceInitialScreen(*project);
        }
    }
    template <class TState, class TTransition>
    Task<> Enter() {
        return manager->Enter<TState, TTransition>();
    }
    // Tells that the task ended within the frame limit, not that it succeeded: a faulted task
    // counts as finished too.
    bool Finish(const Task<>& task, int frames = 600) {
        return loop.StepUntil([&] { return task.IsCompleted(); }, frames);
    }
    // Enters the boot state and gives back the screen it left up, or null when no initial screen
    // is registered.
    std::shared_ptr<InitialLoadingScreen> Boot() {
        auto boot = Enter<InitState, InitialTransition>();
        EXPECT_TRUE(Finish(boot));
        loop.Step();  // the screen's first frame
        return std::dynamic_pointer_cast<InitialLoadingScreen>(
            Screens()->Registered(typeid(InitialLoadingScreen)));
    }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher = Core::Events::AttachEventLayer(*root);
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<SetupManager> setup = std::make_shared<SetupManager>();
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
    std::shared_ptr<Core::GameState::GameStateManager> manager;
};

// Ties go to the even neighbour: 0.125 is 12.5 percent and reads 12%, while 0.375 is 37.5 percent
// and reads 38%. Rounding half up would give 13% for the first.
TEST(InitialLoadingScreenText, PercentRoundsHalfToEven) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0.5f, "50%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.f, "0%"},
                          Case{1.f, "100%"}, Case{0.2f, "20%"}}) {
        EXPECT_EQ(InitialLoadingScreen::PercentText(c.value), c.text) << c.value;
    }
    // Near 0.2 the added 1e-8 moves a float by about its smallest step, which has to count as
    // equal; a gap of 0.0001 does not.
    EXPECT_TRUE(InitialLoadingScreen::Approximately(0.2f, 0.2f + 1e-8f));
    EXPECT_FALSE(InitialLoadingScreen::Approximately(0.2f, 0.2001f));
    EXPECT_TRUE(InitialLoadingScreen::Approximately(0.f, 0.f));
}

// Follows one screen from boot to its end: progress moves the bar, the loading transition takes
// over the same object, and the screen goes once the bar is full.
TEST_F(TransitionsTest, InitialScreenShowsProgressAndStaysUntilTheBarIsFull) {
    Start();
    auto screen = Boot();
    ASSERT_TRUE(screen);
    auto views = screen->GetViews();
    EXPECT_EQ(views.version->GetText(),
              fmt::format("v{} ({})", Core::Common::Device::Version(), Core::Common::Device::VersionCode()));
    EXPECT_EQ(views.vendorID->GetText(), "ID: " + Core::Common::Device::UserID());
    EXPECT_EQ(views.text->GetText(), "0%");

    setup->progress = 0.4f;
    // The fill takes 30 frames, so 15 of them cover half the way from 0 to 0.4.
    loop.StepFrames(15);  // half the fill animation
    EXPECT_NEAR(screen->Value(), 0.2f, 0.01f);
    setup->progress = 0.6f;  // restarts from the value shown
    loop.Step();
    // The new run starts at about 0.2 and has 0.4 left to cover in 30 frames, so one frame adds
    // about 0.013.
    EXPECT_NEAR(screen->Value(), 0.2f + 0.4f / 30.f, 0.01f);
    loop.StepFrames(40);
    EXPECT_FLOAT_EQ(screen->Value(), 0.6f);
    EXPECT_EQ(views.text->GetText(), "60%");
    // The bar is 720 units wide, so 60% fills 432.
    EXPECT_FLOAT_EQ(views.fill->Width(), 0.6f * 720.f);
    EXPECT_FALSE(screen->IsAnimating()) << "a steady progress starts no animation";

    auto first = Enter<MetaState, LoadingTransition>();
    // Several times the length of a fill, so the change is really waiting and not just slow.
    loop.StepFrames(120);
    EXPECT_FALSE(first.IsCompleted()) << "the first real state waits for a full bar";
    EXPECT_TRUE(Engine::Scene::IsAlive(screen));
    // The wait sits in the hide step: hiding has begun, and its completion has not been sent.
    EXPECT_EQ(watcher->seen.back(), TransitionEvent::HIDE_INITIATION);
    EXPECT_EQ(Screens()->Registered(typeid(InitialLoadingScreen)), screen)
        << "the boot screen was taken over";

    setup->progress = 1.f;
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(views.text->GetText(), "100%");
    EXPECT_FALSE(Engine::Scene::IsAlive(screen));
    EXPECT_FALSE(Screens()->Registered(typeid(InitialLoadingScreen)));
}

// The hint stays empty until the texts can be looked up. Success of another setup step must not
// pick one, for the key could not be translated yet.
TEST_F(TransitionsTest, HintIsPickedWhenLocalizationIsReady) {
    Start();
    auto screen = Boot();
    ASSERT_TRUE(screen);
    auto hint = screen->GetViews().hintText;
    using Core::Interface::Setup::SetupEvent;
    using Core::Interface::Setup::SetupID;
    dispatcher->Dispatch(SetupEvent(SetupEvent::SUCCESS, {SetupID::Profile}));
    EXPECT_EQ(hint->GetText(), "");
    dispatcher->Dispatch(SetupEvent(SetupEvent::SUCCESS, {SetupID::Localization}));
    // Just the common start of the keys is compared, since any of the hints may be picked.
    EXPECT_TRUE(hint->GetText().starts_with("tip loading_hint_")) << hint->GetText();
}

// Checks the order the iris exists for: it is fully closed before the old state exits, opens
// afterwards, and input stays blocked throughout.
TEST_F(TransitionsTest, DefaultTransitionClosesTheIrisBeforeTheOldStateExits) {
    Start();
    setup->progress = 1.f;
    Boot();
    // Takes the boot screen down first, leaving a real state to change from and no blocker behind.
    ASSERT_TRUE(Finish(Enter<MetaState, LoadingTransition>()));
    EXPECT_EQ(EventSystemContainer::Instance()->Counter(), 0);

    // Drops the events of the earlier changes, so indices 0 to 3 below belong to this change
    // alone.
    watcher->seen.clear();
    watcher->holes.clear();
    watcher->frames.clear();
    auto change = Enter<CoreState, DefaultTransition>();
    loop.StepFrames(10);
    EXPECT_EQ(EventSystemContainer::Instance()->Counter(), 1)
        << "input is blocked while the transition shows";
    // Ten frames into a close of at least 30, the veil is partly faded in: neither clear nor
    // opaque.
    const HoleState midway = ReadHole();
    EXPECT_TRUE(midway.on);
    EXPECT_GT(midway.alpha, 0.f);
    EXPECT_LT(midway.alpha, 1.f);
    // The third event is HIDE_INITIATION, so the ten frames after it fall within the opening.
    ASSERT_TRUE(loop.StepUntil([&] { return watcher->seen.size() >= 3; }, 600));
    loop.StepFrames(10);
    EXPECT_EQ(EventSystemContainer::Instance()->Counter(), 1) << "and while it hides";
    ASSERT_TRUE(Finish(change));

    // MetaState is the one recording state that has left so far; the boot state does not record.
    ASSERT_EQ(SeenAtExit().size(), 1u);
    const HoleState atExit = SeenAtExit().back();
    EXPECT_TRUE(atExit.on);
    EXPECT_FLOAT_EQ(atExit.alpha, 1.f);
    EXPECT_FLOAT_EQ(atExit.radius, 0.f);
    EXPECT_FLOAT_EQ(atExit.centreAlpha, 1.f) << "the screen is fully dark when the old state exits";

    ASSERT_EQ(watcher->seen.size(), 4u);
    // Half a second is 30 frames at 60 a second. Events 0 and 1 bound the show, 2 and 3 the hide.
    EXPECT_GE(watcher->frames[1] - watcher->frames[0], 30) << "the iris closes over 0.5 s";
    EXPECT_GE(watcher->frames[3] - watcher->frames[2], 30) << "and opens over 0.5 s";
    EXPECT_FALSE(watcher->holes[3].on) << "the veil is off when HIDE_COMPLETION is sent";
    EXPECT_EQ(EventSystemContainer::Instance()->Counter(), 0);
    EXPECT_FALSE(Screens()->Registered(typeid(DefaultLoadingScreen)))
        << "the default screen is gone after its hide";
}

// The default transition treats a missing UI manager as nothing to show, while the loading
// transition throws from its show step. The failure has to reach the caller's task, be logged, and
// leave neither an input blocker nor a change in progress behind.
TEST_F(TransitionsTest, WithoutUIManagerTransitionsShowNothingButTheLoadingTransitionFails) {
    Start(false);
    ASSERT_TRUE(Finish(Enter<MetaState, DefaultTransition>()));
    auto failed = Enter<CoreState, LoadingTransition>();
    // True here means the task ended; the fault itself is checked next.
    ASSERT_TRUE(Finish(failed));
    EXPECT_TRUE(failed.IsFaulted() && failed.Exception());
    EXPECT_TRUE(log.Contains("[Transition] LoadingTransition needs a UI manager"));
    EXPECT_EQ(EventSystemContainer::Instance()->Counter(), 0) << "the failed show released its blocker";
    // The same state is entered again to show that the failed change does not stop later ones.
    ASSERT_TRUE(Finish(Enter<CoreState, DefaultTransition>()));
    EXPECT_FALSE(manager->InTransition());
}

}  // namespace
