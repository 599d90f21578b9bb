/*
 * Builds a working profile stack in fresh containers and offers the moves tests need: load, step a
 * frame and wait for its save, quit. The loader reads the file while frames are stepped, and from
 * then on the late tick lets the manager start saves. ProfileTest sets up the process-wide state a
 * session relies on, namely the data folder, the device sources and the persistence counters, so
 * its SetUp has to run before a session is built. Sessions are locals of a test body and are gone
 * before TearDown resets that state.
 */
#pragma once

// One run of the app's profile over a data folder: a container with the event layer, the
// profile manager, the loader and a counting initializer; the container's late tick runs in
// the loop's late tick. A test makes a new session over the same folder to restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/IProfileDataMigration.h"
#include "Core/Profile/IProfileInitializer.h"
#include "Core/Profile/IProfileJsonMigration.h"
#include "Core/Profile/ProfileLoader.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

namespace ProfileTests {

namespace fs = std::filesystem;

inline constexpr const char* DeviceUser = "device-user-0001";

class CountingInitializer : public Core::Profile::IProfileInitializer {
public:
    void Initialize() override { ++calls; }
    int calls = 0;
};

class SignalRecorder : public Core::Events::HandlesEvents<SignalRecorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<SignalRecorder>& t) {
        t.On(Core::Events::ProfileEventSignal::LOADED, &SignalRecorder::Loaded)
            .On(Core::Events::ApplicationEventSignal::FLUSH, &SignalRecorder::Flushed);
    }
    void Loaded() { ++loaded; }
    void Flushed() { ++flushed; }
    int loaded = 0;
    int flushed = 0;
};

// A null pointer leaves that migration unbound in the container.
struct SessionOptions {
    std::shared_ptr<Core::Profile::IProfileJsonMigration> jsonMigration;
    std::shared_ptr<Core::Profile::IProfileDataMigration> dataMigration;
};

class ProfileSession {
public:
    explicit ProfileSession(const fs::path& folder, const SessionOptions& options = {}) {
        // Record classes must be known before a load, which drops records of unknown classes. This
        // runs for each session in the process, so repeated registration has to be harmless.
        Core::Profile::ProfileRecordTypes::Register();
        Core::Events::AttachEventLayer(*root);
        preferences = std::make_shared<Engine::Prefs::Preferences>(folder);
        project->Bind<Engine::Prefs::Preferences>().FromInstance(preferences);
        // The interface and the class are bound to one single instance, so the manager a test
        // resolves is the one that others get through IProfileManager.
        project->Bind<Core::Interface::Profile::IProfileManager, Core::Profile::ProfileManager>()
            .To<Core::Profile::ProfileManager>()
            .AsSingle()
            .NonLazy();
        project->Bind<Core::Profile::IProfileInitializer>().FromInstance(initializer);
        if (options.jsonMigration)
            project->Bind<Core::Profile::IProfileJsonMigration>().FromInstance(options.jsonMigration);
        if (options.dataMigration)
            project->Bind<Core::Profile::IProfileDataMigration>().FromInstance(options.dataMigration);
        project->Bind<Core::Profile::ProfileLoader>().AsSingle().NonLazy();
        project->Bind<SignalRecorder>().AsSingle().NonLazy();
        project->ResolveRoots();
        dispatcher = root->Resolve<Core::Events::EventDispatcher>();
        manager = project->Resolve<Core::Profile::ProfileManager>();
        loader = project->Resolve<Core::Profile::ProfileLoader>();
        signals = project->Resolve<SignalRecorder>();
        // The callback holds a raw pointer and does not keep the container alive, so the
        // subscription must end before the container does.
        auto* container = root.get();
        lateTick = Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::LateTick,
                                                                   [container] { container->LateTick(); });
    }
    // The order matters: first no more ticks, then the child container, then the root it was
    // created from.
    ~ProfileSession() {
        lateTick.Reset();
        project->Teardown();
        root->Teardown();
    }

    // Runs the set-up to its end: the file is read on a worker, so frames are stepped (never
    // a sleep) until it is done.
    bool Load(Engine::Runtime::TestLoop& loop) {
        Engine::Tasks::Task<bool> task = loader->Setup();
        StepUntil(loop, [&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        // The result is read only after the task is known to have succeeded; a failed or
        // unfinished task makes Load return false.
        return task.IsCompletedSuccessfully() && task.Result();
    }

    // Lets a running save end, steps one frame, then waits for the save it started.
    void StepAndSave(Engine::Runtime::TestLoop& loop, float dt = 1.f / 60.f) {
        // A save still running would only take note of new changes for later, so it has to end
        // before the frame. The second join makes the file and the writer's results ready to read.
        // With nothing to save, the frame starts no save.
        manager->JoinSaveThread();
        loop.Step(dt);
        manager->JoinSaveThread();
    }

    void Quit() {
        Core::Events::SignalEvent quit(Core::Events::ApplicationEventSignal::QUIT);
        // Dispatch returns after the manager has handled the signal, including its last save, so
        // tests can read the file at once.
        dispatcher->Dispatch(quit);
    }

    // Steps until the predicate holds, with a bound on the wall clock: files are read and
    // saved on workers.
    template <class Pred>
    static void StepUntil(Engine::Runtime::TestLoop& loop, Pred pred) {
        loop.StepUntil(pred);
    }

    // Members are initialised in this order, and project is created from root, so root has to stay
    // first.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<CountingInitializer> initializer = std::make_shared<CountingInitializer>();
    std::shared_ptr<Engine::Prefs::Preferences> preferences;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Core::Profile::ProfileManager> manager;
    std::shared_ptr<Core::Profile::ProfileLoader> loader;
    std::shared_ptr<SignalRecorder> signals;
    Engine::Runtime::Subscription lateTick;
};

// A scratch data folder per test and a fixed device user id.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name give each test a folder of its own, and clearing it removes what an
        // earlier run left.
        folder = Engine::Testing::ScratchFolder() / info->test_suite_name() / info->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        // These counters are static and would carry over from one test to the next in the same
        // process.
        Core::Persistence::Persistence::ResetErrors();
        Core::Persistence::Persistence::ResetSweeps();
        Core::Common::DeviceSources sources;
        sources.deviceUniqueIdentifier = [] { return std::string(DeviceUser); };
        Core::Common::Device::SetSources(sources);
    }
    void TearDown() override {
        Core::Common::Device::Reset();
        Engine::Device::DataFolder::ResetPath();
        Core::Persistence::Persistence::ResetErrors();
        Core::Persistence::Persistence::ResetSweeps();
    }

    // Binary mode keeps the bytes unchanged for exact comparison. A missing file reads as an empty
    // string, not as an error.
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a session opens it.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // Names in the data folder that begin with the prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Searching at position 0 only makes this a prefix test: "Profile.json." matches a
            // name with a further suffix but not Profile.json itself.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

    Engine::Runtime::TestLoop loop;
    fs::path folder;
};

}  // namespace ProfileTests
