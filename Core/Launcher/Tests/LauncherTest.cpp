/*
 * Drives the launcher frame by frame through a test loop and checks the log, the active scene, the
 * recorded diagnostics and the launcher's own end. The fixture replaces process-wide state, namely
 * the scene manager's contents, the device sources and the diagnostics service, and TearDown
 * resets all three. One test follows the successful run step by step, the other a scene load that
 * fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Device/Device.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Interface/Diagnostics/DiagnosticsAPI.h"
#include "Core/Launcher/Launcher.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/CrashReporter.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Launcher {
namespace {

using Engine::Scene::GameObject;
using Engine::Scene::SceneManager;

// The two ids differ from each other and from "user-1", so a search of the log can tell which one
// was written.
constexpr const char* TelephonyId = "356938035643809";
constexpr const char* SecureId = "9774d56d682e549c";

class LauncherTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the loop and the diagnostics object
    // already exist when they are needed here.
    LauncherTest() {
        Scenes().Reset();
        Core::Common::DeviceSources sources;
        sources.deviceUniqueIdentifier = [] { return std::string("user-1"); };
        sources.telephonyDeviceId = [] { return std::optional<std::string>(TelephonyId); };
        sources.secureAndroidId = [] { return std::optional<std::string>(SecureId); };
        Core::Common::Device::SetSources(std::move(sources));
        Core::Interface::Diagnostics::DiagnosticsAPI::SetDiagnostics(diagnostics);
        // The registered callback fills the scene with one named object, whose presence later
        // proves that the scene was really loaded.
        Scenes().RegisterScene("Bootstrap",
                               [](Engine::Scene::Scene&) { GameObject::Create("BootstrapRoot"); });
    }
    void TearDown() override {
        Scenes().Reset();
        Core::Interface::Diagnostics::DiagnosticsAPI::SetDiagnostics(nullptr);
        Core::Common::Device::Reset();
    }
    static SceneManager& Scenes() { return SceneManager::Instance(); }

    // The launcher's Start hasn't run when this returns. A test can therefore still set the asset
    // initializer before the first loop step.
    std::shared_ptr<Launcher> MakeLauncher(std::string scene) {
        auto launcher = GameObject::Create("Launcher")->AddComponent<Launcher>();
        launcher->SetBootstrapScene(std::move(scene));
        return launcher;
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Diagnostics::Diagnostics> diagnostics =
        std::make_shared<Core::Diagnostics::Diagnostics>(
            std::make_shared<Engine::Sdk::CrashReporter>(),
            std::make_shared<Core::Diagnostics::CrashReportMetadata>());
};

TEST_F(LauncherTest, LogsTheUserButNeverThePhonesIdsThenLoadsTheBootstrapSceneAndLeaves) {
    // The capture is in place before the first step, so it sees the start line.
    Engine::Log::LogCapture log;
    auto launcher = MakeLauncher("Bootstrap");
    int initialised = 0;
    // Hands back a finished task, so the asset step adds no frame of its own. The counter shows
    // that the initializer ran exactly once.
    launcher->SetAssetInitializer([&initialised]() -> Engine::Tasks::Task<> {
        ++initialised;
        return Engine::Tasks::CompletedTask();
    });
    ASSERT_EQ(Core::Common::Device::VendorID(), TelephonyId);  // what the vendor id would have shown

    loop.Step();  // first frame: the line comes at its end
    const std::string expected =
        "[Launcher] Start! Version: " + Core::Common::Device::Version() + ", UserID: user-1";
    EXPECT_EQ(log.Texts(Engine::Log::Level::Info), std::vector<std::string>{expected});
    // Counts can't be negative, so a sum of zero means that none of the three texts was logged.
    EXPECT_EQ(log.Count(TelephonyId) + log.Count(SecureId) + log.Count("VendorID"), 0);
    EXPECT_EQ(initialised, 1);

    bool aliveAtLoad = false;
    // Added before the second step, because the load happens within it. The flag records the
    // launcher's state at that moment; by the end of the step it is gone.
    Scenes().SceneLoaded.Add([&](Engine::Scene::Scene&, Engine::Scene::LoadSceneMode) {
        aliveAtLoad = Engine::Scene::IsAlive(launcher);  // it survives the single-mode load
    });
    loop.Step();  // the load runs in this frame; the launcher leaves at its end
    EXPECT_EQ(Scenes().ActiveScene()->Name(), "Bootstrap");
    EXPECT_TRUE(aliveAtLoad);
    EXPECT_FALSE(Engine::Scene::IsAlive(launcher));
    EXPECT_NE(GameObject::Find("BootstrapRoot"), nullptr);

    // The most recent transaction is the launcher's outer scope, and its children are the single
    // steps.
    auto transaction = diagnostics->Reporter()->Transactions().back();
    EXPECT_EQ(transaction->Name() + "/" + transaction->Operation(), "Launcher/Launcher");
    EXPECT_TRUE(transaction->IsFinished());
    std::vector<std::string> steps;
    for (auto& step : transaction->Children()) {
        steps.push_back(step->Operation());
        EXPECT_TRUE(step->IsFinished());
    }
    // Compares the order as well as the names, so swapping two steps in the launcher fails here.
    EXPECT_EQ(steps, (std::vector<std::string>{"AssetSystem.Initialize", "Bootstrapper.LoadSceneAsync",
                                               "Splashscreen.WaitForEndOfFrame"}));
}

TEST_F(LauncherTest, AFailedSceneLoadIsLoggedAndTheLauncherStillLeaves) {
    Engine::Log::LogCapture log;
    Core::Interface::Diagnostics::DiagnosticsAPI::SetDiagnostics(nullptr);  // no tracing: steps still run
    // No scene of this name is registered, so the load fails. No asset initializer is set either,
    // which leaves the load as the one source of an error.
    auto launcher = MakeLauncher("Missing");
    // The limit of 10 turns a launcher that stays alive into a failed test instead of an endless
    // loop.
    ASSERT_TRUE(loop.StepUntil([&] { return !Engine::Scene::IsAlive(launcher); }, 10));
    ASSERT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u);
    // Matches the prefix only, so the wording of the scene manager's own error can change freely.
    EXPECT_EQ(log.Count("[Launcher] Bootstrapper.LoadSceneAsync: "), 1);
}

}  // namespace
}  // namespace Core::Launcher
