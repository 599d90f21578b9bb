#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Advert/AdvertInstaller.h"
#include "Core/Bootstrapper/Bootstrapper.h"
#include "Core/Bootstrapper/BootstrapperInstaller.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Diagnostics/DiagnosticsInstaller.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/GDPR/GDPRInstaller.h"
#include "Core/Interface/GameStarter/IGameStarter.h"
#include "Core/Interface/Setup/RequiredSetup.h"
#include "Core/Interface/Setup/SetupEvent.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Localization/LocalizationInstaller.h"
#include "Core/Setup/PendingServicesInstaller.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Setup/SetupManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/Display.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/CrashReporter.h"
#include "Engine/Sdk/DeviceBridge.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/Tweens.h"

namespace Core::Bootstrapper {
namespace {

using Core::Events::ApplicationEventSignal;
using Core::Interface::Diagnostics::IScope;
using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupEvent;
using Core::Interface::Setup::SetupID;
using Engine::Scene::GameObject;
using Engine::Scene::SceneManager;
using Engine::Tasks::Task;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Until the game-state machine and the game's starter land: the boot state behind a
// transition of a few frames, then an empty first state.
class StandInGameStarter : public Core::Interface::GameStarter::IGameStarter {
public:
    Task<> Enter(std::shared_ptr<IScope>) override {
        if (failEnter) throw std::runtime_error("boot transition failed");
        co_await Engine::Tasks::WaitFrames(3);
        Journal().push_back("InitState entered");
    }
    Task<> Start(std::shared_ptr<IScope>) override {
        co_await Engine::Tasks::WaitFrames(3);
        Journal().push_back("EmptyState entered");
    }
    bool failEnter = false;
};

class ProfileLoader : public Core::Interface::Setup::ISetupable {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Profile}, {}}; }
    Task<bool> Setup() override {
        co_await Engine::Tasks::WaitFrames(2);
        co_return true;
    }
};

// The audio service's set-up, which the mediation stand-in waits for.
class AudioSetup : public Core::Interface::Setup::ISetupable {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Audio}, {SetupID::Profile}}; }
    Task<bool> Setup() override { co_return true; }
};

// The leaderboard client's place in the start sequence: a frame after the profile.
class LeaderboardSetup : public Core::Interface::Setup::ISetupable {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Leaderboard}, {SetupID::Profile}}; }
    Task<bool> Setup() override {
        co_await Engine::Tasks::NextFrame();
        co_return true;
    }
};

class SignalJournal : public Core::Events::HandlesEvents<SignalJournal> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<SignalJournal>& t) {
        for (const char* type :
             {ApplicationEventSignal::INITIAL, ApplicationEventSignal::STARTUP,
              ApplicationEventSignal::SETUPED, ApplicationEventSignal::STARTED, ApplicationEventSignal::PAUSE,
              ApplicationEventSignal::RESUME, ApplicationEventSignal::FOCUS, ApplicationEventSignal::UNFOCUS,
              ApplicationEventSignal::QUIT})
            t.On(type, &SignalJournal::Signal, 0, "type");
        t.On(SetupEvent::SUCCESS, &SignalJournal::Granted);
    }
    void Signal(const std::string& type) { Journal().push_back(type); }
    void Granted(SetupEvent& event) {
        for (SetupID id : event.SetupIDs())
            Journal().push_back("granted " + std::to_string(static_cast<int>(id)));
    }
};

std::ptrdiff_t IndexOf(const std::string& entry) {
    auto& journal = Journal();
    auto found = std::find(journal.begin(), journal.end(), entry);
    return found == journal.end() ? -1 : found - journal.begin();
}

class BootstrapperTest : public ::testing::Test {
protected:
    BootstrapperTest() {
        Journal().clear();
        Scenes().Reset();
        Core::Common::DeviceSources sources;
        sources.deviceUniqueIdentifier = [] { return std::string("user-1"); };
        sources.telephonyDeviceId = [] { return std::optional<std::string>("356938035643809"); };
        Core::Common::Device::SetSources(std::move(sources));

        Core::Events::AttachEventLayer(*root);
        project->Install<Core::Setup::SetupInstaller>();
        Core::Diagnostics::DiagnosticsInstaller diagnosticsInstaller(diagnostics);
        project->Install(diagnosticsInstaller);
        project->Install<Core::Setup::PendingServicesInstaller>();
        Core::Advert::AdvertInstaller adverts{Core::Advert::AdvertConfig{}};
        project->Install(adverts);
        project->Install<Core::GDPR::GDPRInstaller>();
        project->Install<Core::Localization::LocalizationInstaller>();
        Core::Interface::Setup::SetupFactory<ProfileLoader>::Bind(*project);
        Core::Interface::Setup::SetupFactory<AudioSetup>::Bind(*project);
        Core::Interface::Setup::SetupFactory<LeaderboardSetup>::Bind(*project);
        project->Bind<Core::Interface::GameStarter::IGameStarter, StandInGameStarter>()
            .To<StandInGameStarter>()
            .AsSingle();
        project->Bind<SignalJournal>().AsSingle().NonLazy();
        project->ResolveRoots();
        Scenes().SetParentContainer(project);
        Scenes().RegisterScene(
            "Bootstrap", [this](Engine::Scene::Scene& scene) { scene.SceneContainer()->Install(installer); });
    }
    void TearDown() override {
        Scenes().Reset();
        project->Teardown();
        Core::Common::Device::Reset();
        Core::Common::Constants::SetDebug(false);
        Engine::Device::Display::Reset();
    }
    static SceneManager& Scenes() { return SceneManager::Instance(); }
    std::shared_ptr<Bootstrapper> Load() {
        Scenes().LoadScene("Bootstrap");
        return installer.Made();
    }
    bool StepUntilStarted() {
        return loop.StepUntil([] { return IndexOf(ApplicationEventSignal::STARTED) >= 0; }, 300);
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<Core::Diagnostics::Diagnostics> diagnostics =
        std::make_shared<Core::Diagnostics::Diagnostics>(
            std::make_shared<Engine::Sdk::CrashReporter>(),
            std::make_shared<Core::Diagnostics::CrashReportMetadata>());
    BootstrapperInstaller installer;
};

TEST_F(BootstrapperTest, TheStartSequenceSendsItsSignalsAfterEachStep) {
    Engine::Log::LogCapture log;
    Load();
    EXPECT_EQ(Journal(), std::vector<std::string>{ApplicationEventSignal::INITIAL});
    ASSERT_TRUE(StepUntilStarted());

    const auto startup = IndexOf(ApplicationEventSignal::STARTUP);
    const auto setuped = IndexOf(ApplicationEventSignal::SETUPED);
    EXPECT_LT(IndexOf("InitState entered"), startup);
    for (SetupID id : Core::Interface::Setup::RequiredSetup::ID_LIST()) {
        const auto granted = IndexOf("granted " + std::to_string(static_cast<int>(id)));
        EXPECT_GT(granted, startup);
        EXPECT_LT(granted, setuped);
    }
    EXPECT_LT(setuped, IndexOf("EmptyState entered"));
    EXPECT_LT(IndexOf("EmptyState entered"), IndexOf(ApplicationEventSignal::STARTED));
    EXPECT_EQ(log.Count("[Loading] ProfileLoader: success!"), 1);
    EXPECT_EQ(log.Count("[Loading] PendingManifestSetup: success!"), 1);

    // Traced: the sequence's steps, and under the required set-ups only the services that
    // grant a required id.
    auto transaction = diagnostics->Reporter()->Transactions().back();
    EXPECT_EQ(transaction->Name() + "/" + transaction->Operation(), "Bootstrapper/StartGame");
    EXPECT_TRUE(transaction->IsFinished());
    std::vector<std::string> steps;
    for (auto& child : transaction->Children()) steps.push_back(child->Operation());
    EXPECT_EQ(steps, (std::vector<std::string>{"Enter", "RequiredSetup", "Start"}));
    std::vector<std::string> traced;
    for (auto& span : transaction->Children()[1]->Children()) traced.push_back(span->Operation());
    EXPECT_THAT(traced,
                ::testing::UnorderedElementsAre("ProfileLoader", "LocalizationManager", "LeaderboardSetup",
                                                "GDPRManager", "PendingManifestSetup"));
}

TEST_F(BootstrapperTest, AFailedStepEndsTheSequenceThereAndIsLogged) {
    Engine::Log::LogCapture log;
    project->Resolve<StandInGameStarter>()->failEnter = true;
    Load();
    loop.StepFrames(30);
    EXPECT_EQ(IndexOf(ApplicationEventSignal::STARTUP), -1);
    EXPECT_EQ(IndexOf(ApplicationEventSignal::SETUPED), -1);
    EXPECT_EQ(log.Count("boot transition failed"), 1);
    EXPECT_TRUE(diagnostics->Reporter()->Transactions().back()->IsFinished());
}

TEST(BootstrapperFrameRateTest, IsTheRefreshRateRoundedUpButAtLeastSixty) {
    const std::vector<std::pair<float, int>> cases{{59.94f, 60},   {60.f, 60}, {90.f, 90}, {120.f, 120},
                                                   {143.86f, 144}, {30.f, 60}, {0.f, 60}};
    for (auto [hertz, fps] : cases) EXPECT_EQ(Bootstrapper::TargetFrameRate(hertz), fps) << hertz;
}

TEST_F(BootstrapperTest, WakingAppliesTheEngineSettingsAndMakesOneSessionId) {
    Engine::Device::Display::SetRefreshRate(90.f);
    Engine::Tween::Tweens::SetCapacity(10, 10);
    Engine::Tween::Tweens::SetSafeMode(false);
    auto bootstrapper = Load();

    EXPECT_EQ(Engine::Runtime::Time::TargetFrameRate(), 90);
    EXPECT_TRUE(Engine::Tween::Tweens::Manager().SafeMode());
    EXPECT_EQ(Engine::Tween::Tweens::Manager().TweenCapacity(), 300);
    EXPECT_EQ(Engine::Tween::Tweens::Manager().SequenceCapacity(), 100);
    // Not debug: the console is there in an admin build only.
    EXPECT_EQ(GameObject::Find("DebugConsole") != nullptr, Core::Common::Constants::Admin());
    EXPECT_EQ(bootstrapper->GetGameObject()->GetScene(), Scenes().DontDestroyOnLoadScene());

    const std::string session = bootstrapper->SessionGUID();
    EXPECT_TRUE(std::regex_match(
        session, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}:\\d{10}")))
        << session;
    // This build stands in for the phone build, so the thread groups are renamed.
    const auto& renames = Bootstrapper::AndroidBridge().RenameThreadsCalls();
    ASSERT_GE(renames.size(), 2u);
    const std::string identity = "uid=user-1,sguid=" + session;
    EXPECT_EQ(renames[renames.size() - 2], std::make_pair(std::string("GmsDynamite"), identity));
    EXPECT_EQ(renames.back(), std::make_pair(std::string("Binder"), identity));

    loop.Step();  // first frame
    EXPECT_EQ(diagnostics->Reporter()->Tags().at("Game.SessionGUID"), session);
    EXPECT_EQ(bootstrapper->SessionGUID(), session);
}

TEST_F(BootstrapperTest, ADebugBuildCreatesTheLogConsole) {
    Core::Common::Constants::SetDebug(true);
    Load();
    auto console = GameObject::Find("DebugConsole");
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->GetScene(), Scenes().DontDestroyOnLoadScene());
    EXPECT_FALSE(Engine::Tween::Tweens::Manager().SafeMode());
}

TEST_F(BootstrapperTest, LifecycleReportsBecomeSignalsOnlyOnceInjected) {
    Engine::Log::LogCapture log;
    auto& events = Engine::Runtime::MainLoop::Instance().Events();
    auto object = GameObject::Create("Bootstrapper");
    object->SetActive(false);
    auto bootstrapper = object->AddComponent<Bootstrapper>();
    events.Pause.Invoke();
    events.Focus.Invoke();
    EXPECT_TRUE(Journal().empty());

    project->Inject(bootstrapper);
    object->SetActive(true);  // wakes
    events.Pause.Invoke();
    events.Resume.Invoke();
    events.Focus.Invoke();
    events.Unfocus.Invoke();
    events.Quit.Invoke();
    events.LowMemory.Invoke();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{ApplicationEventSignal::INITIAL, ApplicationEventSignal::PAUSE,
                                        ApplicationEventSignal::RESUME, ApplicationEventSignal::FOCUS,
                                        ApplicationEventSignal::UNFOCUS, ApplicationEventSignal::QUIT}));
    EXPECT_EQ(log.Count("------------------------ LOW MEMORY ------------------------"), 1);
}

}  // namespace
}  // namespace Core::Bootstrapper
