/*
 * Tests the HUD widget against real picture loading and against the player window.
 * PlayerWidgetImagesTest extends the window fixture with a catalog that maps its items to picture
 * configs, so that LoadPlayerItemIcon has something to load. The tests build widgets by hand, call
 * SetViews before Inject where images matter, and step the loop until the asynchronous work shows.
 * They cover the reload after a save, opening the window by a tap, and dropping a load when the
 * widget is destroyed.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Image.h"
#include "Game/Player/UI/Tests/PlayerWindowTesting.h"

namespace Game::Player::UI {
namespace {

using namespace Game::Player::UI::Testing;

// The fixture's avatars and frames drawn with the shipped pictures, so that their icons load.
class PlayerWidgetImagesTest : public PlayerWindowTest {
protected:
    // The asset system is shared by the whole process, so it is reset here and again in the
    // destructor to keep this catalog out of other tests. Gold and Silver map to different files,
    // which lets a test tell their sprites apart.
    PlayerWidgetImagesTest() {
        auto& assets = Engine::Assets::AssetSystem::Instance();
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        const std::string content = (std::filesystem::path(GAME_SOURCE_DIR) / "Content").string();
        std::string error;
        EXPECT_TRUE(assets.LoadBundle(content, &error)) << error;
        assets.AddLocator(std::make_shared<Engine::Assets::Catalog>(
            "PlayerWidgetImages", content,
            std::vector<Engine::Assets::CatalogEntry>{
                {Fox.AssetGUID(), "Test/Fox", "config", "Player/AvatarSunny.json"},
                {Gold.AssetGUID(), "Test/Gold", "config", "Player/FrameGold.json"},
                {Silver.AssetGUID(), "Test/Silver", "config", "Player/FrameWood.json"}}));
    }
    ~PlayerWidgetImagesTest() override { Engine::Assets::AssetSystem::Instance().Reset(); }
};

TEST_F(PlayerWidgetImagesTest, SavingOnlyANewFrameReloadsTheWidgetsImages) {
    auto widgetObject = Engine::Scene::GameObject::CreateUI("Widget", canvas->GetGameObject());
    auto avatar =
        Engine::Scene::GameObject::CreateUI("Avatar", widgetObject)->AddComponent<Engine::UI::Image>();
    auto frame =
        Engine::Scene::GameObject::CreateUI("Frame", widgetObject)->AddComponent<Engine::UI::Image>();
    auto widget = widgetObject->AddComponent<PlayerWidget>();
    widget->SetViews(avatar, frame, nullptr);
    container->Inject(widget);
    // The pictures load on worker threads: the wait is bounded by the wall clock.
    ASSERT_TRUE(loop.StepUntil([&] { return avatar->GetSprite() && frame->GetSprite(); }));
    const auto gold = frame->GetSprite();

    // Granted before the window opens, because the lists are filled during the showing and hold
    // acquired items alone.
    Grant(Silver);
    auto window = Open();
    ASSERT_TRUE(window);
    window->OnFrameTab();
    ASSERT_NE(Listed(Silver), nullptr);
    Listed(Silver)->OnClick();
    EXPECT_EQ(frame->GetSprite(), gold) << "choosing is not saving";
    // The avatar does not change in this save, so its image is cleared to make the reload visible.
    avatar->SetSprite(nullptr);
    window->Save();

    ASSERT_TRUE(loop.StepUntil([&] { return avatar->GetSprite() && frame->GetSprite() != gold; }))
        << "both images load again after the save";
    // The wait above would also end on a null frame sprite, since null differs from gold; this
    // rules that out.
    EXPECT_NE(frame->GetSprite(), nullptr);
}

}  // namespace
}  // namespace Game::Player::UI

namespace Game::Player::UI {
namespace {

using namespace Game::Player::UI::Testing;

// The widget gets no views here, as a tap does not need them. The window appears over several
// steps, hence the wait for its show to complete.
TEST_F(PlayerWindowTest, ATapOnTheWidgetOpensThePlayerWindow) {
    queue->Prepare();
    queue->Execute();
    auto widgetObject = Engine::Scene::GameObject::CreateUI("Widget", canvas->GetGameObject());
    auto widget = widgetObject->AddComponent<PlayerWidget>();
    container->Inject(widget);
    widget->OnClick();
    EXPECT_TRUE(loop.StepUntil([&] {
        auto shown = Views<PlayerWindow>();
        return !shown.empty() && shown.front()->Model() &&
               shown.front()->Model()->ShowCompletion().IsCompleted();
    }));
}

}  // namespace
}  // namespace Game::Player::UI

namespace Game::Player::UI {
namespace {

TEST_F(PlayerWidgetImagesTest, AWidgetDestroyedWhileItsImagesLoadLetsTheLoadsGo) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    auto widgetObject = Engine::Scene::GameObject::CreateUI("Widget", canvas->GetGameObject());
    auto avatar =
        Engine::Scene::GameObject::CreateUI("Avatar", widgetObject)->AddComponent<Engine::UI::Image>();
    auto widget = widgetObject->AddComponent<PlayerWidget>();
    widget->SetViews(avatar, nullptr, nullptr);
    container->Inject(widget);
    ASSERT_GT(assets.LiveLoads(), 0u) << "the avatar is loading";
    // The home screen goes while the picture loads: the load must not wait for a view that is gone.
    Engine::Scene::Destroy(widgetObject);
    // Drops the test's own reference, so that only the running load could still keep the widget.
    // One step must then be enough to bring the live loads to zero.
    widget.reset();
    loop.Step();
    EXPECT_EQ(assets.LiveLoads(), 0u);
    EXPECT_EQ(avatar->GetSprite(), nullptr);
}

}  // namespace
}  // namespace Game::Player::UI
