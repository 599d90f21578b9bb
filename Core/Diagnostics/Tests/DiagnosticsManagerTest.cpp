/*
 * Checks the diagnostics manager's test buttons and its handling of remote configuration. Buttons
 * are picked by position and run through Execute, while a log capture and stepped game time show
 * what they raise. The update path uses two small classes, one recording the configs it is given
 * and one serving values from a JSON object. It runs first through a container and a dispatched
 * event, then by direct calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Admin/Button.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Diagnostics/DiagnosticsManager.h"
#include "Core/Diagnostics/DiagnosticsManagerInstaller.h"
#include "Core/Diagnostics/DiagnosticsSettingsInstaller.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonReader.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"

using Core::Admin::Button;
using Core::Admin::CheatAction;
using Core::Diagnostics::CrashReportConfig;
using Core::Diagnostics::DiagnosticsManager;

namespace {

// Records the UpdateConfig calls in order, null ones included, so a test can tell "called with
// none" from "not called".
class Options : public Core::Diagnostics::ICrashReportOptionsConfiguration {
public:
    // The text that CrashReportConfig::ID() gives for Production; the remote value further down is
    // stored under the same key.
    std::string ConfigID() const override { return "CrashReportConfig_Production"; }
    void UpdateConfig(std::shared_ptr<CrashReportConfig> config) override {
        updates.push_back(std::move(config));
    }
    std::vector<std::shared_ptr<CrashReportConfig>> updates;
};

// Remote values from a JSON object.
class Repository : public Core::Interface::RemoteConfig::IRemoteConfigRepository {
public:
    // Public, so that a test can add a value after the manager was built over this repository.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool TryRead(std::string_view key, const ValueReader& read) const override {
        auto found = values.find(std::string(key));
        // Without the key, read is not called and nothing is decoded.
        if (found == values.end()) return false;
        read(Core::Json::JsonReader(*found, Core::Json::Json::SETTINGS()));
        return true;
    }
};

// Cheats() builds new buttons on each call; the returned pointer keeps this one alive after its
// temporary list is gone. An index past the end throws, and an item that is not a Button gives
// null.
std::shared_ptr<Button> ButtonAt(DiagnosticsManager& manager, std::size_t index) {
    return std::dynamic_pointer_cast<Button>(manager.Cheats().front().Cheats().at(index));
}

}  // namespace

TEST(DiagnosticsManagerTest, TheDebugListHoldsFiveTestButtonsInOrder) {
    DiagnosticsManager manager;
    EXPECT_EQ(manager.Priority(), 2147483647);
    auto lists = manager.Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Debug");
    EXPECT_EQ(lists[0].Priority(), 0);
    std::vector<std::string> labels;
    for (const auto& item : lists[0].Cheats())
        labels.push_back(std::dynamic_pointer_cast<Button>(item)->Label());
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Error", "Crash", "Exception", "Sync Exception", "Async Exception"}));
}

TEST(DiagnosticsManagerTest, TheTestButtonsRaiseWhatTheySay) {
    Engine::Runtime::TestLoop loop;
    DiagnosticsManager manager;
    Engine::Log::LogCapture log;

    EXPECT_EQ(ButtonAt(manager, 0)->Execute({}), CheatAction::Hide);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error), (std::vector<std::string>{"Test error"}));

    // Indexes 2 and 3 are "Exception" and "Sync Exception". Index 1 is "Crash", which would end
    // the process and so has a death test of its own.
    for (auto [index, message] :
         {std::pair<std::size_t, const char*>{2, "TestException"}, {3, "SyncException"}}) {
        try {
            ButtonAt(manager, index)->Execute({});
            // Reached only when Execute returns normally.
            ADD_FAILURE() << message << " was not raised";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }

    // The asynchronous one fails 100 ms of game time later, reported as unobserved.
    EXPECT_EQ(ButtonAt(manager, 4)->Execute({}), CheatAction::None);
    loop.StepFrames(5);  // 83 ms
    EXPECT_FALSE(log.Contains("AsyncException"));
    // Seven frames make about 117 ms, clearly past the delay; six would land right on 100 ms,
    // where rounding could decide.
    loop.StepFrames(2);
    EXPECT_TRUE(log.Contains("[Tasks] Unobserved task failure: AsyncException"));
}

TEST(DiagnosticsManagerDeathTest, CrashAbortsTheProcess) {
    // The "threadsafe" style starts the test binary anew for the child process instead of only
    // forking, which matters when other threads may be running. The abort ends that child, not the
    // test run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DiagnosticsManager manager;
    auto crash = ButtonAt(manager, 1);
    EXPECT_DEATH(crash->Execute({}), "");
}

TEST(DiagnosticsManagerTest, EveryRemoteConfigurationUpdateReappliesTheCrashReportOptions) {
    Engine::Runtime::TestLoop loop;
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    auto options = std::make_shared<Options>();
    root->Install<Core::Diagnostics::DiagnosticsSettingsInstaller>(options);
    // A configuration bound already is kept.
    root->Install<Core::Diagnostics::DiagnosticsSettingsInstaller>(std::make_shared<Options>());
    root->Install<Core::Diagnostics::DiagnosticsManagerInstaller>();
    EXPECT_FALSE(root->HasBinding<Core::Admin::ICheatProvider>()) << "its test cheats only when asked";
    Core::Diagnostics::DiagnosticsManagerInstaller::BindCheats(*root);
    // The bindings are complete by now, BindCheats included; this call creates the NonLazy
    // manager, before the event is dispatched.
    root->ResolveRoots();
    ASSERT_NE(root->TryResolve<DiagnosticsManager>(), nullptr) << "made at once in every build";
    EXPECT_EQ(root->Resolve<Core::Admin::ICheatProvider>().get(),
              static_cast<Core::Admin::ICheatProvider*>(root->Resolve<DiagnosticsManager>().get()))
        << "the same manager behind its cheats";

    // Without remote configuration: back to the built-in config.
    dispatcher->Dispatch(Core::Events::SignalEvent(Core::RemoteConfig::RemoteConfigEvent::UPDATE));
    // The call reached the first Options, which shows that the second settings installer replaced
    // nothing.
    ASSERT_EQ(options->updates.size(), 1u);
    EXPECT_EQ(options->updates[0], nullptr);
    root->Teardown();

    auto repository = std::make_shared<Repository>();
    // Shares options with the container part above, so its record goes on from one entry and the
    // two direct calls bring it to three.
    DiagnosticsManager manager(options, repository);
    manager.OnRemoteConfigUpdate();  // nothing under the key: none
    repository->values["CrashReportConfig_Production"] =
        nlohmann::ordered_json::parse(R"({"Hash": "h1", "SampleRate": 0.25, "MaxBreadcrumbs": 30})");
    manager.OnRemoteConfigUpdate();
    ASSERT_EQ(options->updates.size(), 3u);
    EXPECT_EQ(options->updates[1], nullptr);
    ASSERT_NE(options->updates[2], nullptr);
    // 0.25 is a power of two, so the float equals the double literal exactly; 0.1 would not.
    EXPECT_EQ(options->updates[2]->SampleRate(), 0.25);
    EXPECT_EQ(options->updates[2]->MaxBreadcrumbs(), 30);
    EXPECT_EQ(options->updates[2]->Hash(), "h1");
}
