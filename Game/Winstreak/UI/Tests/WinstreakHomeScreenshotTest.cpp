/*
 * Renders the home HUD over a started winstreak campaign and checks the picture at two points of
 * the widget. The fixture resets the process-wide registries, loads the content bundle and
 * registers the templates; the test then builds the containers from root to project to home scene,
 * with the model bound as a widget provider. The model has to be initialized and started before
 * the HUD is shown, because the HUD takes its widget from it. Frames are stepped through the host,
 * whose picture is captured at the end, and the sample points follow from the widget's own
 * corners.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Setup/SetupInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/JourneyMeta/Tests/JourneyFixture.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Meta/MetaStateTemplates.h"
#include "Game/Winstreak/Tests/WinstreakFixture.h"
#include "Game/Winstreak/UI/WinstreakTemplates.h"
#include "Game/Winstreak/UI/WinstreakWidget.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Scene::GameObject;
using Engine::Testing::Near;
using namespace Game::Winstreak;
using namespace Game::Winstreak::Testing;

// The home scene's HUD over a started campaign, the model offered as a widget provider as the
// game's installer offers it.
class WinstreakHomeScreenshotTest : public ::testing::Test {
protected:
    // In seconds; the campaign's dates and the clock are offsets from it, so the countdown does
    // not depend on the day the test runs.
    static constexpr std::int64_t Start = 1'800'000'000;

    // The scene manager, template registry and asset system are shared by the whole process, so
    // they are emptied before this test registers its own content.
    WinstreakHomeScreenshotTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
            << error;
        Game::Meta::MetaStateTemplates::Register();
        WinstreakTemplates::Register();
        Core::Items::ItemTypes::Register();
        WinstreakInstaller::RegisterTypes();
        Core::Common::TimeMachine::SetClockSource(clock);
    }
    // Goes from the inside out: the canvas, then scene, project and root, so that a child
    // container is torn down before its parent. The null checks matter because a failed ASSERT
    // leaves the test body before the later members are set. The global clock and registries are
    // reset last, so the next test does not inherit them.
    ~WinstreakHomeScreenshotTest() override {
        if (canvas) Engine::Scene::DestroyImmediate(canvas);
        if (scene) scene->Teardown();
        if (project) project->Teardown();
        if (root) root->Teardown();
        Core::Common::TimeMachine::SetClockSource(nullptr);
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(Start + 3600)));
    std::shared_ptr<Engine::Container::Container> root;
    std::shared_ptr<Engine::Container::Container> project;
    std::shared_ptr<Engine::Container::Container> scene;
    std::shared_ptr<GameObject> canvas;
};

TEST_F(WinstreakHomeScreenshotTest, TheHomeHUDCarriesTheWidgetWithItsCheckpointAndCountdown) {
    // Without a rendering host the test fails here and is not skipped, since the checks need real
    // pixels.
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());

    // The fixture's JSON is wrapped in a "Config" property because ConfigDocument reads the
    // configuration from that member.
    auto config =
        Core::Json::Json::Deserialize<ConfigDocument>("{\"Config\":" + Config(Segment("a", {2, 3})) + "}")
            .Config;
    // The dates are Start twice, then 7 and 8 days later; the clock stands one hour after Start,
    // well inside them.
    auto campaign = std::make_shared<Core::Quorrel::Campaign>(
        "winstreak_1", "Winstreak", "winstreak", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
        Core::Quorrel::Distribution("dated", Start, Start, Start + 7 * 86400, Start + 8 * 86400));
    auto model = std::make_shared<WinstreakModel>(campaign, config,
                                                  std::make_shared<LoadableWinstreakRecord>("winstreak_1"));

    root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    project = root->CreateChild("Project");
    // The dispatcher attached to the root is bound in the project too. Bindings and installers
    // come before ResolveRoots, which works on what has been bound by then.
    project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
    project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
        std::make_shared<Core::Testing::MemoryProfile>());
    project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(
        std::make_shared<JourneyTesting::Progression>());
    project->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(std::make_shared<Engine::Sdk::AnalyticsSdk>());
    project->Bind<Core::Analytics::QAN>().AsSingle();
    project->Bind<Game::Interface::GameFlow::IWidgetProvider>().FromInstance(model);
    project->Install<Core::Setup::SetupInstaller>();
    Core::Items::ItemsInstaller items;
    project->Install(items);
    project->ResolveRoots();

    bool initialized = false;
    // The lambda captures nothing on purpose. It is a temporary that is gone after this statement,
    // while the coroutine may still be suspended; parameters live in the coroutine's frame,
    // captures would not.
    [](WinstreakModel& m,
       bool& done) -> Engine::Tasks::Task<> { done = co_await m.Initialize(); }(*model, initialized).Forget();
    Engine::Runtime::StepUntil([&] { return initialized; }, [&] { host->Step(); });
    ASSERT_TRUE(initialized);
    // Start comes first, then the record is moved to checkpoint 1, the second of the two, so the
    // widget shows a ladder already under way.
    model->Start("test", false);
    model->Record()->SetCurrentCheckpoint(1);

    scene = project->CreateChild("Home");
    Game::Meta::MetaStateTemplates::InstallScene(*scene,
                                                 Game::JourneyMeta::JourneyTemplates::DefaultConfig());
    scene->ResolveRoots();
    // Set up before the HUD is instantiated, because the callback below injects the new tree
    // through this context.
    Core::Events::ContainerContext::Instance().Setup(*scene);
    canvas = GameObject::CreateUI("UICanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    // The reference is twice the 540 x 960 picture in both directions, so a layout unit is half a
    // pixel.
    canvas->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
    auto hudObject = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Game::Meta::MetaStateTemplates::HUD, canvas, [](const std::shared_ptr<GameObject>& tree) {
            Core::Events::ContainerContext::Instance().InjectObjectTree(tree);
        });
    auto shown = hudObject->GetComponent<Game::Meta::MetaHUD>()->Show();
    std::shared_ptr<WinstreakWidget> widget;
    // Waits for both the HUD's showing and the widget. The widget is looked up afresh each time,
    // so the pointer kept is from the last check.
    Engine::Runtime::StepUntil(
        [&] {
            auto widgets = hudObject->GetComponentsInChildren<WinstreakWidget>(false);
            widget = widgets.empty() ? nullptr : widgets.front();
            return shown.IsCompleted() && widget;
        },
        [&] { host->Step(); });
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    ASSERT_NE(widget, nullptr) << "the model's widget filled the HUD's widget root";
    for (int i = 0; i < 10; ++i) host->Step();

    auto shot = Engine::Testing::Capture(*host, "home-winstreak-widget.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The widget's face, its countdown's pill under it, and the HUD's background around it.
    const auto corners = widget->GetRectTransform()->WorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards. The picture
    // counts rows from the top, hence 960 - y: a corner at y = 900 lies in row 60.
    const int left = static_cast<int>(corners[0].x), right = static_cast<int>(corners[2].x);
    const int top = 960 - static_cast<int>(corners[2].y), bottom = 960 - static_cast<int>(corners[0].y);
    // Checked before sampling, so a misplaced widget is reported with its bounds and not as a
    // wrong colour.
    ASSERT_TRUE(left >= 0 && right <= 540 && top >= 0 && bottom <= 960)
        << left << ".." << right << " x " << top << ".." << bottom;
    const int middle = (left + right) / 2;
    EXPECT_TRUE(Near(shot.At(middle - 25, top + 20), Rgba8::FromHex("#5A4FCF"))) << "the face";
    EXPECT_TRUE(Near(shot.At(middle + 47, bottom - 10), Rgba8::FromHex("#10113A"), 40))
        << "the countdown's pill";
}

}  // namespace
