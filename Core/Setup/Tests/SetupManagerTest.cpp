/*
 * Tests the set-up manager with fake services whose results each test decides. Profile and
 * Localization start freely, Audio and Leaderboard wait for Profile, and the longest chain runs
 * from Profile through Audio, Consent and GDPR to Manifest. Completing a fake on the test thread
 * resumes the manager within the same call, so logs, events and newly started dependants can be
 * checked right away. The loop has to be stepped only for the frame wait in Setup and for results
 * that come from another thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Setup/RequiredSetup.h"
#include "Core/Interface/Setup/SetupEvent.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Setup/SetupManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Setup {
namespace {

using Core::Interface::Setup::ISetupable;
using Core::Interface::Setup::RequiredSetup;
using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupEvent;
using Core::Interface::Setup::SetupFactory;
using Core::Interface::Setup::SetupID;
using Core::Interface::Setup::SetupStatus;
using Engine::Tasks::CompletionSource;
using Engine::Tasks::Task;

// A set-up that finishes when the test says so.
class Controlled : public ISetupable {
public:
    // This is a plain function and not a coroutine, so the error leaves the call itself and no
    // task is returned. The call is counted first, so a throwing set-up still shows as started.
    Task<bool> Setup() override {
        ++calls;
        if (throws) throw std::runtime_error("disk unreadable");
        return done.Task();
    }
    void Inject(Engine::Container::Injector&) { injected = true; }

    CompletionSource<bool> done;
    int calls = 0;
    bool throws = false;
    bool injected = false;
};

// The class name is part of what is tested, because the manager writes it into its log lines.
class ProfileLoader : public Controlled {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Profile}, {}}; }
};
class LocalizationManager : public Controlled {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Localization}, {}}; }
};
class AudioManager : public Controlled {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Audio}, {SetupID::Profile}}; }
};
// Grants two ids with one result, so Consent and Advert become ready together.
class MediationLoader : public Controlled {
public:
    static SetupAttribute SetupDeclaration() {
        return {{SetupID::Consent, SetupID::Advert}, {SetupID::Audio, SetupID::Profile}};
    }
};
// Joins two branches: Localization alone is not enough, as Consent comes only at the end of the
// Audio branch.
class GDPRManager : public Controlled {
public:
    static SetupAttribute SetupDeclaration() {
        return {{SetupID::GDPR}, {SetupID::Profile, SetupID::Consent, SetupID::Localization}};
    }
};
// Last in the chain, so a failure of Profile, Audio, MediationLoader, GDPRManager or a lone
// Localization keeps it from starting.
class QuorrelManager : public Controlled {
public:
    static SetupAttribute SetupDeclaration() {
        return {{SetupID::Manifest}, {SetupID::Profile, SetupID::GDPR}};
    }
};
class LeaderboardServer : public Controlled {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Leaderboard}, {SetupID::Profile}}; }
};
// A second grant of Localization.
class FallbackLocalization : public Controlled {
public:
    static SetupAttribute SetupDeclaration() { return {{SetupID::Localization}, {}}; }
};

class SetupRecorder : public Core::Events::HandlesEvents<SetupRecorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<SetupRecorder>& t) {
        t.On(SetupEvent::SUCCESS, &SetupRecorder::Heard).On(SetupEvent::FAILURE, &SetupRecorder::Heard);
    }
    // The three lists grow together, so the same index in each describes the same event. The
    // thread is stored to show where the event was handled.
    void Heard(SetupEvent& event) {
        types.push_back(event.Type());
        grants.push_back(event.SetupIDs());
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> types;
    std::vector<std::vector<SetupID>> grants;
    std::vector<std::thread::id> threads;
};

class SetupManagerTest : public ::testing::Test {
protected:
    SetupManagerTest() {
        // Attached before anything is resolved, because the manager asks for the event dispatcher
        // when it is injected.
        Core::Events::AttachEventLayer(*root);
        project->Install<SetupInstaller>();
        project->Bind<SetupRecorder>().AsSingle().NonLazy();
        SetupFactory<ProfileLoader>::Bind(*project);
        SetupFactory<LocalizationManager>::Bind(*project);
        SetupFactory<AudioManager>::Bind(*project);
        SetupFactory<MediationLoader>::Bind(*project);
        SetupFactory<GDPRManager>::Bind(*project);
        SetupFactory<QuorrelManager>::Bind(*project);
        SetupFactory<LeaderboardServer>::Bind(*project);
        // Creates the eagerly bound objects. The fakes are registered from here on, but none runs
        // until a test calls Setup.
        project->ResolveRoots();
        manager = project->Resolve<SetupManager>();
        recorder = project->Resolve<SetupRecorder>();
    }
    ~SetupManagerTest() override { project->Teardown(); }

    template <class T>
    std::shared_ptr<T> Get() {
        return project->Resolve<T>();
    }
    // Throws for a setupable the manager does not know, so a missing registration fails the test
    // instead of passing as some status.
    SetupStatus StatusOf(const ISetupable& setupable) { return manager->StatusOf(setupable).value(); }

    // Declared first and therefore destroyed last, so the loop outlives the containers and the
    // manager.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<SetupManager> manager;
    std::shared_ptr<SetupRecorder> recorder;
};

TEST_F(SetupManagerTest, LogsAndAnnouncesEachFinishedSetup) {
    Engine::Log::LogCapture log;
    auto profile = Get<ProfileLoader>();
    EXPECT_TRUE(profile->injected);  // made through the container before it was registered
    EXPECT_EQ(profile->calls, 0);    // nothing runs before Setup
    // A null scope is allowed and only means that nothing is traced. The scan inside this call
    // already starts the set-ups without dependencies.
    Task<> required = manager->Setup(RequiredSetup::ID_LIST(), nullptr);
    EXPECT_EQ(profile->calls, 1);
    EXPECT_EQ(Get<AudioManager>()->calls, 0);

    profile->done.TrySetResult(true);
    // A result of false is an ordinary outcome: it gives a "failure!" line at info level, not an
    // error.
    Get<LocalizationManager>()->done.TrySetResult(false);

    auto lines = log.Texts(Engine::Log::Level::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(
        std::regex_match(lines[0], std::regex(R"(\[Loading\] ProfileLoader: success! \(\d+(\.\d+)?ms\))")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(
        lines[1], std::regex(R"(\[Loading\] LocalizationManager: failure! \(\d+(\.\d+)?ms\))")))
        << lines[1];
    EXPECT_EQ(recorder->types, (std::vector<std::string>{"SetupEvent.SUCCESS", "SetupEvent.FAILURE"}));
    EXPECT_EQ(recorder->grants[0], std::vector<SetupID>{SetupID::Profile});
    // The success scanned again: what waited for Profile alone has started.
    EXPECT_EQ(Get<AudioManager>()->calls, 1);
    EXPECT_EQ(Get<LeaderboardServer>()->calls, 1);
    EXPECT_FALSE(required.IsCompleted());
}

TEST_F(SetupManagerTest, AFailedSetupBlocksEveryDependantButNotOtherBranches) {
    Task<> required = manager->Setup(RequiredSetup::ID_LIST(), nullptr);
    Get<ProfileLoader>()->done.TrySetResult(true);
    Get<LocalizationManager>()->done.TrySetResult(true);
    Get<AudioManager>()->done.TrySetResult(false);  // the chain to Manifest breaks here
    Get<LeaderboardServer>()->done.TrySetResult(true);
    // Gives the manager several frames in which it could wrongly retry Audio or start a blocked
    // set-up.
    loop.StepFrames(5);

    EXPECT_EQ(StatusOf(*Get<AudioManager>()), SetupStatus::Failure);
    for (ISetupable* blocked : std::vector<ISetupable*>{
             Get<MediationLoader>().get(), Get<GDPRManager>().get(), Get<QuorrelManager>().get()})
        EXPECT_EQ(StatusOf(*blocked), SetupStatus::Waiting);
    EXPECT_EQ(Get<MediationLoader>()->calls, 0);
    EXPECT_EQ(Get<AudioManager>()->calls, 1);  // never retried
    EXPECT_TRUE(manager->IsReady(SetupID::Leaderboard));
    EXPECT_FALSE(manager->IsReady(SetupID::Audio));
    // Three of the five required ids are granted, Profile, Localization and Leaderboard, which
    // gives 0.6. Audio is not among the required ones, so its failure shows only through GDPR and
    // Manifest.
    EXPECT_FLOAT_EQ(manager->Progress(RequiredSetup::ID_LIST()), 0.6f);
    EXPECT_FALSE(required.IsCompleted());
}

TEST_F(SetupManagerTest, AThrowingSetupIsLoggedAsAnErrorWithoutALoadingLine) {
    Engine::Log::LogCapture log;
    // Must be set before Setup, which calls this fake at once.
    Get<ProfileLoader>()->throws = true;
    Task<> required = manager->Setup(RequiredSetup::ID_LIST(), nullptr);

    // Localization is still loading at this point, so no other set-up could have added such a
    // line.
    EXPECT_EQ(log.Count("[Loading]"), 0);
    EXPECT_THAT(log.Texts(Engine::Log::Level::Error),
                ::testing::ElementsAre("ProfileLoader: disk unreadable"));
    EXPECT_EQ(StatusOf(*Get<ProfileLoader>()), SetupStatus::Failure);
    EXPECT_EQ(recorder->types, std::vector<std::string>{"SetupEvent.FAILURE"});
    EXPECT_EQ(Get<AudioManager>()->calls, 0);
}

TEST_F(SetupManagerTest, ProgressMovesInStepsOfTheRequiredShareAndSetupEndsAfterTheLastGrant) {
    // An empty request counts as complete, both as progress and as readiness.
    EXPECT_FLOAT_EQ(manager->Progress({}), 1.f);
    EXPECT_TRUE(manager->IsReady(std::vector<SetupID>{}));
    Task<> required = manager->Setup(RequiredSetup::ID_LIST(), nullptr);
    const auto& ids = RequiredSetup::ID_LIST();

    // One value is taken before the first grant and one after each of the seven grants, which
    // makes eight.
    std::vector<float> progress{manager->Progress(ids)};
    auto grant = [&](Controlled& setupable) {
        setupable.done.TrySetResult(true);
        progress.push_back(manager->Progress(ids));
    };
    grant(*Get<LocalizationManager>());
    grant(*Get<ProfileLoader>());
    grant(*Get<LeaderboardServer>());
    grant(*Get<AudioManager>());  // not required: no step
    grant(*Get<MediationLoader>());
    grant(*Get<GDPRManager>());
    EXPECT_FALSE(required.IsCompleted());
    grant(*Get<QuorrelManager>());

    // Each of the five required ids adds 0.2. Audio and MediationLoader grant none of them, so 0.6
    // appears three times before GDPR and Manifest bring the last two steps.
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatEq(),
                                               std::vector<float>{0.f, .2f, .4f, .6f, .6f, .6f, .8f, 1.f}));
    EXPECT_FALSE(required.IsCompleted());  // tested once per frame
    loop.Step();
    EXPECT_TRUE(required.IsCompleted());
    // Profile is granted and counted twice, while nothing here grants World, so the result is 2 of
    // 3.
    EXPECT_FLOAT_EQ(manager->Progress({SetupID::Profile, SetupID::Profile, SetupID::World}), 2.f / 3.f);
}

TEST_F(SetupManagerTest, AnIdIsReadyWhenTheFirstOfTwoGrantersSucceeds) {
    // Made by hand and registered directly, beside the LocalizationManager that the container has
    // already registered for the same id.
    auto fallback = std::make_shared<FallbackLocalization>();
    manager->Register(fallback);
    // The requested ids decide only when this task ends, not what is started, so all set-ups
    // without dependencies run.
    Task<> onlyLocalization = manager->Setup({SetupID::Localization}, nullptr);
    fallback->done.TrySetResult(true);
    EXPECT_TRUE(manager->IsReady(SetupID::Localization));
    // The other granter is still loading, which shows that the id does not wait for it.
    EXPECT_EQ(StatusOf(*Get<LocalizationManager>()), SetupStatus::Loading);
    loop.Step();
    EXPECT_TRUE(onlyLocalization.IsCompleted());
}

TEST_F(SetupManagerTest, LateRegistrationsStartAsSoonAsTheirDependenciesAreGranted) {
    Task<> required = manager->Setup(RequiredSetup::ID_LIST(), nullptr);
    Get<ProfileLoader>()->done.TrySetResult(true);

    // A second AudioManager beside the container's own. The manager keeps an entry for each
    // object, not for each class.
    auto ready = std::make_shared<AudioManager>();  // depends on the granted Profile
    manager->Register(ready);
    EXPECT_EQ(ready->calls, 1);

    auto waiting = std::make_shared<GDPRManager>();
    manager->Register(waiting);
    EXPECT_EQ(waiting->calls, 0);
    Get<LocalizationManager>()->done.TrySetResult(true);
    // Profile and Localization are granted, but Consent is still missing.
    EXPECT_EQ(waiting->calls, 0);
    // Completes only the late AudioManager. Its grant of Audio is enough to start MediationLoader,
    // while the container's own one stays unfinished.
    ready->done.TrySetResult(true);
    Get<MediationLoader>()->done.TrySetResult(true);  // Consent was the last one missing
    EXPECT_EQ(waiting->calls, 1);
    // The same scan started both GDPR managers, since it goes through every waiting entry and does
    // not stop at the first match.
    EXPECT_EQ(Get<GDPRManager>()->calls, 1);
}

TEST_F(SetupManagerTest, ASetupFinishedOnAWorkerIsLoggedAndAnnouncedOnTheMainThread) {
    Engine::Log::LogCapture log;
    Task<> required = manager->Setup(RequiredSetup::ID_LIST(), nullptr);
    std::thread worker([&] { Get<ProfileLoader>()->done.TrySetResult(true); });
    // Joining first makes sure that the result was set before the checks below, so their outcome
    // does not depend on timing.
    worker.join();
    // The set-up is done, but the manager's part waits for the main thread. Until the loop steps
    // there is no log line and the status stays at loading.
    EXPECT_EQ(log.Count("[Loading]"), 0);
    EXPECT_EQ(StatusOf(*Get<ProfileLoader>()), SetupStatus::Loading);

    loop.Step();
    EXPECT_EQ(log.Count("[Loading] ProfileLoader: success!"), 1);
    ASSERT_EQ(recorder->threads.size(), 1u);
    EXPECT_EQ(recorder->threads[0], std::this_thread::get_id());
    // The dependants start in the same step, because the scan follows the success on the main
    // thread.
    EXPECT_EQ(Get<AudioManager>()->calls, 1);
}

}  // namespace
}  // namespace Core::Setup
