/*
 * Draws the loading screens through a real hidden host and compares single pixels of the pictures
 * with the template colours. The test boots into the initial screen at half progress, lets the
 * first real state take it over at full progress, then changes state once more to catch the closed
 * iris. That last picture is taken by the leaving state itself, which reads the host and the file
 * path from statics the test fills in beforehand.
 */
#include <gtest/gtest.h>

#include "Core/Transitions/TransitionTemplates.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Core/Events/EventLayer.h"
#include "Core/GameState/GameStateInstaller.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Transitions/DefaultTransition.h"
#include "Core/Transitions/InitialTransition.h"
#include "Core/Transitions/LoadingTransition.h"
#include "Core/Transitions/TransitionsInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Testing/ScreenshotFrame.h"

namespace ScreenshotTesting {

using Engine::Tasks::Task;

// Setup stub that reports a progress the test sets by hand; starting at one half leaves both a
// filled and an empty part of the bar to sample.
class HalfDone : public Core::Interface::Setup::ISetupManager {
public:
    Task<> Setup(std::vector<Core::Interface::Setup::SetupID>,
                 std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    bool IsReady(Core::Interface::Setup::SetupID) const override { return false; }
    bool IsReady(const std::vector<Core::Interface::Setup::SetupID>&) const override { return false; }
    float Progress(const std::vector<Core::Interface::Setup::SetupID>&) const override { return progress; }
    float progress = 0.5f;

protected:
    void RegisterSetupable(std::shared_ptr<Core::Interface::Setup::ISetupable>,
                           Core::Interface::Setup::SetupAttribute, std::string) override {}
};

// Takes a picture of the screen as the old state leaves.
class Snapshot : public Core::Interface::GameState::IGameState {
public:
    Task<> SwitchScene(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override;
    // Static because the test names its states by type alone and has no instance to hand the host
    // to. The pointer does not own the host.
    static Engine::Host::EngineHost*& Host() {
        static Engine::Host::EngineHost* host = nullptr;
        return host;
    }
    static std::string& Path() {
        static std::string path;
        return path;
    }
};
// Two distinct classes, so the last change leaves one snapshot state for another.
class MetaState final : public Snapshot {};
class CoreState final : public Snapshot {};

Task<> Snapshot::Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope>) {
    if (Host() && !Path().empty()) {
        Host()->RequestScreenshot(Path());
        // Cleared at once, so one path gives one picture and later exits pass straight through.
        Path().clear();
        // Holds the exit back for a frame, giving the host a step to write the picture before the
        // iris may open.
        co_await Engine::Tasks::NextFrame();
    }
}

}  // namespace ScreenshotTesting

namespace {

using namespace ScreenshotTesting;
using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

TEST(TransitionScreenshotTest, LoadingScreensDrawTheirBarAndTheClosedIris) {
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    auto host = Engine::Testing::CreateHiddenHost();
    // Pixels can be read back only from a host that really renders.
    ASSERT_FALSE(host->Headless());
    Snapshot::Host() = host.get();

    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    auto project = root->CreateChild("Project");
    scenes.SetParentContainer(project);
    auto setup = std::make_shared<HalfDone>();
    project->Bind<Core::Interface::Setup::ISetupManager>().FromInstance(setup);
    project->Install<Core::UI::UIInstaller>();
    project->Install<Core::Transitions::TransitionsInstaller>();
    project->Install<Core::GameState::GameStateInstaller>();
    project->ResolveRoots();
    auto ui = Engine::Scene::GameObject::Create("UI");
    // The pool has to outlast scene changes, since it serves the transitions between states.
    Engine::Scene::DontDestroyOnLoad(ui);
    project->Inject(ui->AddComponent<Core::UI::UIPool>());
    Core::Transitions::TransitionTemplates::PlaceInitialScreen(*project);
    auto states = project->Resolve<Core::Interface::GameState::IGameStateManager>();
    auto finish = [&](const Task<>& task) {
        // Pictures load on worker threads: the bound is the wall clock.
        Engine::Runtime::StepUntil([&] { return task.IsCompleted(); }, [&] { host->Step(); });
        // False for a task that failed as well as for one that ran out of time.
        return task.IsCompletedSuccessfully();
    };

    ASSERT_TRUE(
        finish(states->Enter<Core::Interface::GameState::InitState, Core::Transitions::InitialTransition>()));
    for (int i = 0; i < 40; ++i) host->Step();  // the bar reaches 50%
    Frame boot = Engine::Testing::Capture(*host, "initial-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(boot.Valid());
    EXPECT_TRUE(Near(boot.At(20, 4), Rgba8::FromHex("#2B2D6E"))) << "the gradient's top";
    EXPECT_TRUE(Near(boot.At(20, 955), Rgba8::FromHex("#4B3F9E"))) << "the gradient's bottom";
    EXPECT_TRUE(Near(boot.At(270, 400), Rgba8::FromHex("#FFD23F"))) << "the piece";
    // The picture is half the 1080 by 1920 layout. The bar is 720 wide and centred, so it spans x
    // 90 to 450 here and is filled up to 270; its centre, 440 above the bottom, falls at (1920 -
    // 440) / 2 = 740.
    EXPECT_TRUE(Near(boot.At(150, 740), Rgba8::FromHex("#6EE7C8"))) << "the filled half of the bar";
    EXPECT_TRUE(Near(boot.At(400, 740), Rgba8::FromHex("#1E1F4A"))) << "the empty half";

    // The loading transition hides its screen only at a full bar; at one half the next change
    // would not finish.
    setup->progress = 1.f;
    ASSERT_TRUE(finish(states->Enter<MetaState, Core::Transitions::LoadingTransition>()));
    const std::string closed = Engine::Testing::ScreenshotPath("iris-closed.png");
    Snapshot::Path() = closed;
    // MetaState leaves during this change, after the iris has closed, and takes the picture named
    // above.
    ASSERT_TRUE(finish(states->Enter<CoreState, Core::Transitions::DefaultTransition>()));
    ASSERT_TRUE(host->ScreenshotWritten());
    Frame iris(closed);
    ASSERT_TRUE(iris.Valid());
    // The centre, where the hole shrinks to, two opposite corners, and the spot where the bar was
    // filled before.
    for (auto [x, y] : {std::pair{270, 480}, std::pair{5, 5}, std::pair{535, 955}, std::pair{150, 740}})
        EXPECT_TRUE(Near(iris.At(x, y), Rgba8::FromHex("#1E1F4A")))
            << x << "," << y << " is under the closed iris";

    // The static would otherwise keep pointing at a host that is destroyed when the test ends.
    Snapshot::Host() = nullptr;
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
}

}  // namespace
