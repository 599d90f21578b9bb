/*
 * Builds the home screen on a hidden host, with no asset bundle loaded, and checks it against both
 * the object tree and single pixels of a captured frame. The scene container supplies the map and
 * the gameplay camera, while the HUD is instantiated under its own canvas and injected from that
 * same container. Map objects are found in the picture by projecting their world positions through
 * the camera; canvas objects already have positions in screen pixels. Expected positions assume a
 * 540x960 frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/JourneyMeta/PlayButton.h"
#include "Game/JourneyMeta/Tests/JourneyFixture.h"
#include "Game/JourneyMeta/View/CellNumberText.h"
#include "Game/Meta/MetaStateTemplates.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Engine::Testing::Near;

// Fills the level number's one placeholder; every other key reads as itself.
class Texts final : public Core::Interface::Localization::ILocalizationManager {
public:
    // Only Localize matters to this test; the rest of the interface is filled with empty answers,
    // and Register returns a finished task so that a caller waiting on it isn't held up.
    Core::Interface::Localization::Locale Locale() const override { return {}; }
    void AddLocalizable(std::shared_ptr<Core::Interface::Localization::ILocalizable>) override {}
    void RemoveLocalizable(const std::shared_ptr<Core::Interface::Localization::ILocalizable>&) override {}
    std::string Localize(
        const std::string& key,
        const std::vector<Core::Interface::Localization::LocalizationParameter>& parameters) override {
        // The number is read as a 64-bit integer, and std::get throws if the parameter holds
        // another type. With the value 4 the result is "Level 4"; the same key without parameters
        // falls through and comes back unchanged.
        if (key == "ui.level.number" && !parameters.empty())
            return "Level " + std::to_string(std::get<std::int64_t>(parameters[0].Get()));
        return key;
    }
    Engine::Tasks::Task<> Register(
        std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>) override {
        return Engine::Tasks::CompletedTask();
    }
    void Unregister(const std::string&) override {}
    void Unregister(const std::shared_ptr<Core::Interface::Localization::ILocalizationProvider>&) override {}
};

class HomeScreenshotTest : public ::testing::Test {
protected:
    // The registry is cleared before Register, since the other order would remove the templates
    // the test needs.
    HomeScreenshotTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Game::Meta::MetaStateTemplates::Register();
    }
    // Containers go from child to parent, and each is tested for null because a failed ASSERT may
    // have ended the test before it was created.
    ~HomeScreenshotTest() override {
        if (scene) scene->Teardown();
        if (project) project->Teardown();
        if (root) root->Teardown();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
    }

    // Screen positions count y upwards from the bottom, while the frame's rows count downwards
    // from the top, so y is flipped: y 0 reads row 959 and y 959 reads row 0. Fractions are cut
    // off, not rounded. The height of 960 is fixed here, so another frame size needs a change in
    // this place too.
    static Rgba8 Pixel(const Engine::Testing::Frame& shot, Vec3 screen) {
        return shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
    }

    std::shared_ptr<Engine::Container::Container> root;
    std::shared_ptr<Engine::Container::Container> project;
    std::shared_ptr<Engine::Container::Container> scene;
};

TEST_F(HomeScreenshotTest, HomeMapShowsCellsTokenPlayButtonAndCounters) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());

    root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    project = root->CreateChild("Project");
    project->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
    auto profile = std::make_shared<Core::Testing::MemoryProfile>();
    // The profile and the progression agree on level 3, so there is no progress left to walk and
    // the token stands still on its cell. Levels are counted from 0 here and shown from 1: index 3
    // reads as 4 on the map and on the play button, and the Hard index 4 reads as 5.
    profile->Get<Game::JourneyMeta::JourneyProfile>()->SetCurrentLevel(3);
    auto progression = std::make_shared<JourneyTesting::Progression>();
    progression->level = 3;
    progression->difficulties = {{4, Game::Interface::Levels::Difficulty::Hard}};
    project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
    project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
    project->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
        std::make_shared<Texts>());
    // The project's services are all bound by now; the scene container created next is its child
    // and takes them from there.
    project->ResolveRoots();

    // The home scene as the state builds it: the scene installer with the camera, then the HUD.
    scene = project->CreateChild("Home");
    Game::Meta::MetaStateTemplates::InstallScene(*scene,
                                                 Game::JourneyMeta::JourneyTemplates::DefaultConfig());
    scene->ResolveRoots();
    // Has to come before the HUD is instantiated, because the callback passed there injects the
    // new tree through this context.
    Core::Events::ContainerContext::Instance().Setup(*scene);
    // The same camera that draws the map, so the points it projects below match the pixels of the
    // capture.
    auto camera = scene->Resolve<Engine::Render::Camera>(Game::Interface::GameFlow::CameraId::GAMEPLAY);
    auto canvas = GameObject::CreateUI("UICanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
    auto hud = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Game::Meta::MetaStateTemplates::HUD, canvas, [](const std::shared_ptr<GameObject>& tree) {
            Core::Events::ContainerContext::Instance().InjectObjectTree(tree);
        });

    auto journey = scene->Resolve<Game::JourneyMeta::JourneyManager>();
    auto built = journey->Initialize();
    // Building may take several frames, so the host is stepped, but at most 10 times: a build that
    // hangs then fails the assertion below and doesn't block the run.
    for (int i = 0; i < 10 && !built.IsCompleted(); ++i) host->Step();
    ASSERT_TRUE(built.IsCompletedSuccessfully());
    auto views = scene->Resolve<Game::JourneyMeta::View::ViewManager>();
    // The manager is ticked by hand after each host frame, so the views have been through a few
    // updates before the picture is taken.
    for (int i = 0; i < 3; ++i) {
        host->Step();
        journey->Tick();
    }

    auto shot = Engine::Testing::Capture(*host, "home-map.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());

    // The token on the lowest cell (numbered 4), standing on its top edge, above the play button.
    auto button = hud->GetComponentInChildren<Game::JourneyMeta::View::PlayButton>(true);
    ASSERT_TRUE(button);
    // Already in screen pixels, so it can be compared with the projected token without going
    // through the camera.
    const Vec3 buttonAt = button->GetTransform()->Position();
    const Vec3 token = camera->WorldToScreenPoint(
        views->Token()->GetGameObject()->FindChild("Visual")->GetTransform()->Position());
    // 270 is the middle of the 540 pixel wide frame: the current cell and its token are centred.
    EXPECT_NEAR(token.x, 270.f, 2.f);
    EXPECT_GT(token.y, buttonAt.y);
    EXPECT_TRUE(Near(Pixel(shot, token), Rgba8::FromHex("#FFD23F"))) << "the token";
    // The next cell (numbered 5, Hard; an even level index) zigzags to the left; its face shows above
    // its number.
    auto cells = views->Board()->GetComponentsInChildren<Game::JourneyMeta::View::CellView>(true);
    ASSERT_GE(cells.size(), 2u);
    const Vec3 current = camera->WorldToScreenPoint(cells[0]->GetTransform()->Position());
    // Samples the middle of the current cell, where the number is. The token's colour there would
    // mean it stands too low and covers the number.
    EXPECT_FALSE(Near(Pixel(shot, current), Rgba8::FromHex("#FFD23F")))
        << "the token leaves the current level's number in view";
    // The offset is in world units and is added before projecting, which moves the sample from the
    // cell's middle, where the number could be hit, up to its plain face.
    const Vec3 next =
        camera->WorldToScreenPoint(cells[1]->GetTransform()->Position() + Vec3{0.f, 0.55f, 0.f});
    EXPECT_LT(next.x, 270.f);
    EXPECT_TRUE(Near(Pixel(shot, next), Rgba8::FromHex("#FF5C5C"))) << "a Hard cell";
    auto number = cells[1]->GetComponentInChildren<Game::JourneyMeta::View::CellNumberText>(true);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->Text(), "5");
    // Each digit is a child object of its own, so the single digit 5 leaves exactly one child.
    EXPECT_EQ(number->GetGameObject()->Children().size(), 1u) << "one glyph drawn";
    // The play button with the number of the level to play, on its Normal face.
    EXPECT_EQ(button->GetComponentInChildren<Engine::UI::Text>(true)->GetText(), "Level 4");
    // Sampled 100 pixels left of the button's middle and 10 above it, to read the face and not the
    // label.
    EXPECT_TRUE(Near(Pixel(shot, buttonAt + Vec3{-100.f, 10.f, 0.f}), Rgba8::FromHex("#3DC25B")))
        << "play button";
    // The counters along the top: the coins' icon at the left pill's left end.
    auto counters = hud->GetComponentsInChildren<Core::Items::UI::ItemWidget>(true);
    // The order counts from here on: the first counter is treated as the coins and the second as
    // the lives.
    ASSERT_EQ(counters.size(), 2u);
    // Works out to 49 pixels left of the counter's position: 75 for half of 150, less 26 to come
    // back in from the end to the icon.
    const Vec3 coinIcon = counters[0]->GetTransform()->Position() + Vec3{-150.f * 0.5f + 26.f, 0.f, 0.f};
    EXPECT_TRUE(Near(Pixel(shot, coinIcon), Rgba8::FromHex("#FFC83D"))) << "the coins icon";
    // With y counted upwards, anything over 840 lies in the top 120 pixels of the frame.
    EXPECT_GT(coinIcon.y, 960.f - 120.f);
    // Each pill's "+" is the HUD's own button; the lives counter brings none of its own there.
    EXPECT_NE(counters[0]->GetGameObject()->FindChild("ShopButton"), nullptr);
    EXPECT_NE(counters[1]->GetGameObject()->FindChild("LivesButton"), nullptr);
    // Checked both through the accessor and by object name, so neither a linked button nor an
    // unlinked leftover object passes.
    EXPECT_EQ(counters[1]->MoarButton(), nullptr);
    EXPECT_EQ(counters[1]->GetGameObject()->FindChild("More"), nullptr);
    // A four-figure amount stays on one line beside the "+".
    counters[0]->UpdateCount(1250, true);
    // One more frame lets the text be laid out again with the new amount before its glyphs are
    // read.
    host->Step();
    const auto& glyphs = counters[0]->Amount()->TextInfo();
    // Four glyphs for 1250 also means that no thousands separator is drawn.
    ASSERT_EQ(glyphs.size(), 4u);
    for (const auto& glyph : glyphs) EXPECT_FLOAT_EQ(glyph.y, glyphs[0].y) << "one line";
    // The background's gradient darkens towards the top.
    const Rgba8 top = shot.At(10, 140), bottom = shot.At(10, 950);
    // These samples use the frame's own rows, counted from the top: 140 is near the upper end and
    // 950 near the lower one. Only blue is compared, being enough to show the direction of the
    // gradient.
    EXPECT_LT(top.b, bottom.b);
    // The sample lies inside the gradient and not at its very end, hence the wide tolerance of 24.
    EXPECT_TRUE(Near(top, Rgba8::FromHex("#2B2D6E"), 24));
    // The canvas is destroyed while the containers that its HUD was injected from are still up;
    // the fixture tears those down afterwards.
    Engine::Scene::DestroyImmediate(canvas);
}

}  // namespace
