// A run killed while a tutorial step is on screen: the next start of the game runs that
// step again from its start. The run is a forked child over a real data folder, with the
// profile saved as the game saves it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Common/Device/Device.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Profile/ProfileLoader.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Files.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"
#include "TutorialTestKit.h"

namespace TutorialTesting {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the profile, so the records these tests find in it come from the tutorial run
// itself.
class NoInitializer final : public Core::Profile::IProfileInitializer {
public:
    void Initialize() override {}
};

// One start of the game: the profile loaded from the folder, the tutorial context, and a
// level whose tutorial "Intro" has the steps Step1 and Step2.
class GameRun {
public:
    // Registers the record types and makes the bindings before ResolveRoots, which creates the
    // NonLazy ones; a binding added later would come too late for them.
    explicit GameRun(const fs::path& folder) {
        Core::Profile::ProfileRecordTypes::Register();
        RegisterTestTypes();
        dispatcher = Core::Events::AttachEventLayer(*root);
        project->Bind<Engine::Prefs::Preferences>().FromInstance(
            std::make_shared<Engine::Prefs::Preferences>(folder));
        project->Bind<Core::Interface::Profile::IProfileManager, Core::Profile::ProfileManager>()
            .To<Core::Profile::ProfileManager>()
            .AsSingle()
            .NonLazy();
        project->Bind<Core::Profile::IProfileInitializer>().FromInstance(std::make_shared<NoInitializer>());
        project->Bind<Core::Profile::ProfileLoader>().AsSingle().NonLazy();
        project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        InstallTutorialContext(*project, board, std::make_shared<Core::Analytics::QAN>());
        project->ResolveRoots();
        profile = project->Resolve<Core::Profile::ProfileManager>();
        auto* container = root.get();
        // The callback holds a plain pointer to the root, so the subscription must end before the
        // root is torn down.
        lateTick = Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::LateTick,
                                                                   [container] { container->LateTick(); });
    }
    // Goes from the inside out: level, late tick, project, root. The level is null when Start gave
    // up before creating it.
    ~GameRun() {
        if (level) level->Teardown();
        lateTick.Reset();
        project->Teardown();
        root->Teardown();
    }

    // Loads the profile (read on a worker: frames are stepped until it is done), enters the
    // level's state and starts the level.
    bool Start(Engine::Runtime::TestLoop& loop) {
        Engine::Tasks::Task<bool> loaded = project->Resolve<Core::Profile::ProfileLoader>()->Setup();
        loop.StepUntil([&] { return loaded.IsCompleted(); });
        // A load that failed or answered false ends the start here, before there is a level.
        if (!loaded.IsCompletedSuccessfully() || !loaded.Result()) return false;
        auto states = project->Resolve<Core::Interface::GameState::IGameStateManager>();
        EnterState<Core::Interface::GameState::InitState>(*states, loop);
        EnterState<CoreState>(*states, loop);
        level = project->CreateChild("Level");
        level->Install<Game::Tutorial::TutorialInstaller>();
        auto config =
            std::make_shared<Game::Tutorial::TutorialsConfig>(Game::Tutorial::TutorialsConfig::Descriptors{
                Tutorial("guid-intro", "Intro", {"Step1", "Step2"})});
        level->Install<Game::Tutorial::TutorialsInstaller>(config);
        level->ResolveRoots();
        project->Resolve<LevelStartTrigger>()->FireNow();
        // The trigger puts a foreground tutorial on the action queue, which drains on a late tick,
        // so frames are needed before its first step is on the board.
        loop.StepFrames(2);
        return true;
    }
    // Lets the save of the dirty profile run and end.
    void Save(Engine::Runtime::TestLoop& loop) {
        // A save already under way is joined first, the frame lets a new one begin for what is
        // still dirty, and the second join waits for that write.
        profile->JoinSaveThread();
        loop.Step();
        profile->JoinSaveThread();
    }

    // Members are initialized in declaration order and project is made from root, so root has to
    // stand above it.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<Engine::Container::Container> level;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Core::Profile::ProfileManager> profile;
    std::shared_ptr<StepBoard> board = std::make_shared<StepBoard>();
    Engine::Runtime::Subscription lateTick;
};

// Gives each test a data folder named after its suite and its own name, and points the
// process-wide device and folder settings at it until TearDown.
class TutorialKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = Engine::Testing::ScratchFolder() / info->test_suite_name() / info->name();
        // A profile left by an earlier execution would be loaded by the first start and change the
        // step it begins at.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        Core::Persistence::Persistence::ResetErrors();
        Core::Common::DeviceSources sources;
        // The forked child and the parent's later run both see this one identifier, so both starts
        // are the same user on the same device.
        sources.deviceUniqueIdentifier = [] { return std::string("device-user-0001"); };
        Core::Common::Device::SetSources(sources);
    }
    void TearDown() override {
        Core::Common::Device::Reset();
        Engine::Device::DataFolder::ResetPath();
        Core::Persistence::Persistence::ResetErrors();
    }

    fs::path folder;
};

TEST_F(TutorialKillTest, AKillDuringAStepRunsThatStepAgainAtTheNextStart) {
    const fs::path data = folder;
    // The child works on its own copy of the path and tells its progress through the report
    // descriptor.
    Core::Testing::ChildProcess child([data](int report) {
        Engine::Runtime::TestLoop loop;
        GameRun run(data);
        // Each early end has its own status, 3, 4 or 5, which the parent prints. _exit skips
        // destructors and exit handlers, so the child does not run the test program's own
        // shutdown.
        if (!run.Start(loop)) ::_exit(3);
        // Opening Step1 lets it finish, and the run moves on to Step2, whose key is stored as it
        // starts.
        run.board->Open("Intro:Step1");
        loop.StepFrames(2);
        if (run.board->started != Strings{"Intro:Step1", "Intro:Step2"}) ::_exit(4);
        run.Save(loop);
        const char saved = 1;
        // The byte goes out after the save has ended, so a parent that has read it can kill the
        // child without cutting the write short.
        if (::write(report, &saved, 1) != 1) ::_exit(5);
        // Step2 stays on screen until the kill.
        for (;;) loop.Step();
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.Ready()) << "the child did not reach the second step";
    char saved = 0;
    // The message is evaluated on failure alone, so on the good path Wait is first called after
    // the kill.
    ASSERT_EQ(child.Read(saved), 1) << "the child ended with status " << child.Wait();
    child.Kill();
    // Death by signal shows that the child had no orderly end in which to save more.
    ASSERT_TRUE(WIFSIGNALED(child.Wait()));

    // The file is read before the second start, which will write to the profile again.
    const Engine::Device::FileLoad file = Engine::Device::Files::Load(folder / "Profile.json");
    ASSERT_TRUE(file);
    EXPECT_NE(file.data.find(R"("Records":{"guid-intro":{"step":"Step2"}})"), std::string::npos) << file.data;

    Engine::Runtime::TestLoop loop;
    // Declared after the loop and so destroyed before it, while frames and subscriptions still
    // exist.
    GameRun next(folder);
    ASSERT_TRUE(next.Start(loop));
    // Step1 is missing from the list: the run began at the stored Step2 and not at the top.
    EXPECT_EQ(next.board->started, Strings{"Intro:Step2"});
    next.board->Open("Intro:Step2");
    loop.StepFrames(2);
    EXPECT_TRUE(next.profile->Get<Game::Tutorial::TutorialProfile>()->IsCompleted(
        Game::Tutorial::TutorialScriptReference("guid-intro")));
}

}  // namespace
}  // namespace TutorialTesting
