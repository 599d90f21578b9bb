/*
 * Renders the real top bar in a hidden host window and checks single pixels of the captured
 * frames. The test builds the containers, canvas and pool by hand, creates and shows the HUD
 * through its manager, then captures once with all counters and once after a widget controller
 * hides the lives. The sampled points follow from the layout constants in the HUD template, so
 * changing those means working the points out again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Core/Events/EventLayer.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/UI/Base/UICanvas.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Hud/TopBarHUD.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Hud/WidgetSettings.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace {

using Engine::Render::Rgba8;

using Engine::Testing::Frame;
using Engine::Testing::Near;

// The top bar over a plain background: the three counters where the layout puts them (the
// window is half the reference size), and a window's widget settings taking one off the bar.
TEST(HUDScreenshotTest, TheTopBarDrawsItsCountersAndAWindowCanHideOne) {
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    // The scene manager and template registry are process-wide, so leftovers of an earlier test
    // are cleared before anything is built.
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());

    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    auto project = root->CreateChild("Project");
    project->Install<Core::UI::UIInstaller>();
    project->ResolveRoots();
    // Must come after the registry was cleared and before CreateHUD asks for the address.
    Core::UI::HUDTemplates::Register();

    auto ui = Engine::Scene::GameObject::CreateUI("UI");
    auto canvasObject = Engine::Scene::GameObject::CreateUI("UICanvas", ui);
    canvasObject->SetLayer(5);
    canvasObject->AddComponent<Engine::UI::Canvas>();
    canvasObject->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
    auto background = Engine::Testing::FillScreen("Background", canvasObject, "#2B2D6E");
    auto canvas = canvasObject->AddComponent<Core::UI::UICanvas>();
    auto pool = ui->AddComponent<Core::UI::UIPool>();
    // Set before the injection below, because the pool attaches itself to the UI manager when
    // injected and needs a canvas to spawn under.
    pool->SetCanvases({canvas});
    project->Inject(canvas);
    project->Inject(pool);

    // Cast to the concrete class for Current(), which the test reads below.
    auto hud = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        project->Resolve<Core::Interface::GameState::IHUDManager>());
    auto finish = [&](const Engine::Tasks::Task<>& task) {
        // Pictures load on worker threads: the bound is the wall clock.
        Engine::Runtime::StepUntil([&] { return task.IsCompleted(); }, [&] { host->Step(); });
        // A failed or cancelled task also counts as completed, so success is asked for separately.
        return task.IsCompletedSuccessfully();
    };
    ASSERT_TRUE(finish(hud->CreateHUD<Core::UI::TopBarHUD>(Core::UI::TopBarHUD::Address)));
    ASSERT_NE(hud->Current(), nullptr);
    ASSERT_TRUE(finish(hud->Show()));

    Frame bar = Engine::Testing::Capture(*host, "hud-top-bar.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(bar.Valid());
    // Pills 52 px high from 24 px under the top, at x 102, 270 and 438; icons 49 px left of each centre.
    EXPECT_TRUE(Near(bar.At(53, 50), Rgba8::FromHex("#FFC83D"))) << "the coin";
    // The middle pill is centred at 540 in reference pixels; its icon lies 98 to the left, at 442,
    // which halves to 221. The row is 48 + 52 = 100, halved to 50.
    EXPECT_TRUE(Near(bar.At(221, 50), Rgba8::FromHex("#37D0FF"))) << "the hard currency";
    EXPECT_TRUE(Near(bar.At(389, 50), Rgba8::FromHex("#FF4D6D"))) << "the life";
    // The fill is 80% opaque over the background: red 0.8 * 30 + 0.2 * 43 is about 33, and green
    // and blue come to 34 and 81 the same way.
    EXPECT_TRUE(Near(bar.At(102, 28), Rgba8{33, 34, 81, 255})) << "the coin pill's dark fill";
    EXPECT_TRUE(Near(bar.At(270, 10), Rgba8::FromHex("#2B2D6E"))) << "the margin above the bar";
    EXPECT_TRUE(Near(bar.At(270, 400), Rgba8::FromHex("#2B2D6E"))) << "the screen below the bar";

    auto window = Engine::Scene::GameObject::Create("Window")->AddComponent<Core::UI::WidgetController>();
    // The settings are in place before the controller is injected, so they are there from the
    // start.
    window->SetSettings({std::make_shared<Core::UI::WidgetSettings>(Core::UI::TopBarHUD::Lives,
                                                                    Core::UI::WidgetState::Hidden)});
    project->Inject(window);
    Frame without = Engine::Testing::Capture(*host, "hud-lives-hidden.png");
    ASSERT_TRUE(without.Valid());
    // At alpha 0 the icon and the pill both vanish, leaving the plain background.
    EXPECT_TRUE(Near(without.At(389, 50), Rgba8::FromHex("#2B2D6E"))) << "the lives counter is off the bar";
    EXPECT_TRUE(Near(without.At(53, 50), Rgba8::FromHex("#FFC83D"))) << "the coins stay";

    // Takes back the single Show, so the count returns to 0 and the hide animation runs.
    ASSERT_TRUE(finish(hud->Hide()));
    // Taken down in reverse: the HUD goes while its pool still exists, then the scenes, then the
    // child container before its root.
    hud->RemoveHUD();
    scenes.Reset();
    Engine::Scene::TemplateRegistry::Instance().Clear();
    project->Teardown();
    root->Teardown();
}

}  // namespace
