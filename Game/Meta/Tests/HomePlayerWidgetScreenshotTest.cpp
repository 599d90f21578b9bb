/*
 * Renders the home screen with the shipped content and checks, first in the object tree and then
 * in the captured pixels, that the player's widget is there with its picture and frame. The
 * fixture loads the asset bundle and registers the templates; the test then builds a root, a
 * project and a home scene container, each the child of the one before. The HUD template is
 * created under a canvas, injected from the scene container and shown, which lets the widget
 * providers fill it. Since pictures arrive from worker threads, the host is stepped until they are
 * drawn, and only then is the frame captured.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Analytics/QAN.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemsInstaller.h"
#include "Core/Profile/IProfileInitializer.h"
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
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/JourneyMeta/Tests/JourneyFixture.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Meta/MetaStateTemplates.h"
#include "Game/Player/PlayerInstaller.h"
#include "Game/Player/PlayerItemProvider.h"
#include "Game/Player/PlayerSettingsInstaller.h"
#include "Game/Player/UI/PlayerTemplates.h"
#include "Game/Player/UI/PlayerUIInstaller.h"
#include "Game/Player/UI/PlayerWidget.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Scene::GameObject;
using Engine::Testing::Near;

// The home scene with the shipped player settings and pictures, a new player's identity and
// the HUD shown, so that its widget providers fill it.
class HomePlayerWidgetScreenshotTest : public ::testing::Test {
protected:
    // The singletons outlive a test, so they are emptied first. The order matters: clearing the
    // registry after the two Register calls would drop their templates, and the loaders have to be
    // known before LoadBundle reads content. A bundle that fails to load is reported with EXPECT,
    // because the ASSERT macros return from the function and can't be used in a constructor.
    HomePlayerWidgetScreenshotTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        EXPECT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
            << error;
        Game::Meta::MetaStateTemplates::Register();
        Game::Player::UI::PlayerTemplates::Register();
    }
    // The canvas goes first, while the containers its components were injected from still exist,
    // then the containers from child to parent. Each pointer is tested because an ASSERT can end
    // the test before that object was made.
    ~HomePlayerWidgetScreenshotTest() override {
        if (canvas) Engine::Scene::DestroyImmediate(canvas);
        if (scene) scene->Teardown();
        if (project) project->Teardown();
        if (root) root->Teardown();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    std::shared_ptr<Engine::Container::Container> root;
    std::shared_ptr<Engine::Container::Container> project;
    std::shared_ptr<Engine::Container::Container> scene;
    // Kept in the fixture and not in the test body, so the destructor can still destroy it when a
    // failed ASSERT leaves the body early.
    std::shared_ptr<GameObject> canvas;
};

TEST_F(HomePlayerWidgetScreenshotTest, TheHomeHUDCarriesThePlayerWidgetWithTheAvatarInItsFrame) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());

    root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    project = root->CreateChild("Project");
    project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
    project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
        std::make_shared<Core::Testing::MemoryProfile>());
    project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(
        std::make_shared<JourneyTesting::Progression>());
    project->Bind<Engine::Sdk::AnalyticsSdk>().FromInstance(std::make_shared<Engine::Sdk::AnalyticsSdk>());
    project->Bind<Core::Analytics::QAN>().AsSingle();
    project->Install<Core::Setup::SetupInstaller>();
    Core::Items::ItemsInstaller items;
    project->Install(items);
    // Reads the settings from the bundle loaded by the fixture's constructor, so it can't run
    // before that.
    auto settings = Game::Player::PlayerSettingsInstaller::FromAssets("Player");
    project->Install(settings);
    project->Install<Game::Player::PlayerInstaller>();
    project->Install<Game::Player::UI::PlayerUIInstaller>();
    project->ResolveRoots();
    auto itemManager = project->Resolve<Core::Items::ItemManager>();
    // Both providers are in the item manager before any profile initializer runs. The profile is a
    // fresh in-memory one, so what the initializers set up is the starting state of a new player.
    itemManager->Register(project->Resolve<Game::Player::AvatarProvider>());
    itemManager->Register(project->Resolve<Game::Player::FrameProvider>());
    for (const auto& initializer : project->ResolveAll<Core::Profile::IProfileInitializer>())
        initializer->Initialize();

    scene = project->CreateChild("Home");
    Game::Meta::MetaStateTemplates::InstallScene(*scene,
                                                 Game::JourneyMeta::JourneyTemplates::DefaultConfig());
    scene->ResolveRoots();
    // The HUD's injection callback below goes through this context, so it has to point at the
    // scene container before the template is instantiated.
    Core::Events::ContainerContext::Instance().Setup(*scene);
    canvas = GameObject::CreateUI("UICanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
    auto hudObject = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Game::Meta::MetaStateTemplates::HUD, canvas, [](const std::shared_ptr<GameObject>& tree) {
            Core::Events::ContainerContext::Instance().InjectObjectTree(tree);
        });
    // The returned task is kept rather than waited for here: showing needs frames, and those come
    // only from the stepping below.
    auto shown = hudObject->GetComponent<Game::Meta::MetaHUD>()->Show();
    std::shared_ptr<Game::Player::UI::PlayerWidget> widget;
    // Looks the widget up again on each call and leaves it in the outer variable, which the
    // assertions use once the wait is over. Images without a sprite are skipped, so the plain
    // backing doesn't count. The comparison is exact and ordered: a missing picture, an extra one,
    // or the avatar listed before the frame all keep it false.
    auto loaded = [&] {
        auto widgets = hudObject->GetComponentsInChildren<Game::Player::UI::PlayerWidget>(false);
        widget = widgets.empty() ? nullptr : widgets.front();
        if (!widget) return false;
        // The avatar's picture and the frame's, over the frame's plain backing.
        std::vector<std::string> drawn;
        for (auto& image : widget->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(false))
            if (image->GetSprite()) drawn.push_back(image->GetGameObject()->Name());
        return drawn == std::vector<std::string>{"Frame", "Avatar"};
    };
    // The pictures load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return shown.IsCompleted() && loaded(); }, [&] { host->Step(); });
    // The wait can also end by running out of time, and its result isn't looked at. These three
    // assertions therefore tell the cases apart: the HUD never finished showing, no widget was
    // made, or its pictures never arrived.
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    ASSERT_TRUE(widget) << "the player's widget provider filled the HUD's widget root";
    ASSERT_TRUE(loaded()) << "the avatar and the frame are drawn from the shipped pictures";
    // The direct parent is checked, so a widget placed elsewhere in the HUD fails even though the
    // search above would find it.
    EXPECT_EQ(widget->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name(), "Widgets");

    auto shot = Engine::Testing::Capture(*host, "home-player-widget.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At 540x960 the widget (160 reference pixels, 80 here) sits at the top left under the
    // counters: x 29..109, y 100..180.
    const Rgba8 background = shot.At(10, 140);
    // The points are the widget's centre, one 11 pixels inside its left edge (40 - 29) and one 10
    // pixels inside its top edge (110 - 100). The background sample at x 10 lies left of the
    // widget, on the same row as the first two.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{69, 140}, {40, 140}, {69, 110}})
        EXPECT_FALSE(Near(shot.At(x, y), background, 24)) << "the widget at " << x << "," << y;
    // Row 200 is 20 pixels past the widget's lower edge at 180, so a widget drawn too large or too
    // low fails here.
    EXPECT_TRUE(Near(shot.At(69, 200), background, 24)) << "nothing under it";
}

}  // namespace
