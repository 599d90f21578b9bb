#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Marketing/MarketingManager.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

// The home screen as the window draws it, then after "Hide UI and Black Back": the interface
// gone and the board camera's background black.
TEST(MarketingScreenshotTest, HideUIAndBlackBackLeavesTheHomeMapOnBlack) {
    Apps::Game::Composition::Testing::UseFreshDataFolder("marketing-screenshot");
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto host = Apps::Game::Composition::Testing::ShippedHost(true);
    ASSERT_FALSE(host->Headless());
    auto game = GameComposition::Build(nullptr, host->Audio());
    game->Start();
    auto step = [&] { host->Step(); };
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] { return game->Started() && game->StateName() == "CoreState" && !game->InTransition(); }, step));
    game->Project()->Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [&] { return game->StateName() == "MetaState" && !game->InTransition(); }, step));
    for (int i = 0; i < 60; ++i) host->Step();
    auto before = Engine::Testing::Capture(*host, "marketing-home-before.png");
    ASSERT_TRUE(before.Valid());

    // The admin block binds the manager; a player's build has none, so the test makes one.
    std::shared_ptr<::Game::Marketing::MarketingManager> manager;
    for (const auto& provider : game->Project()->ResolveAll<Core::Admin::ICheatProvider>())
        if (auto found = std::dynamic_pointer_cast<::Game::Marketing::MarketingManager>(provider))
            manager = found;
    EXPECT_EQ(manager != nullptr, Core::Common::Constants::Admin());
    if (!manager) manager = game->Project()->Instantiate<::Game::Marketing::MarketingManager>();
    const auto lists = manager->Cheats();
    std::shared_ptr<Core::Admin::Button> button;
    for (const auto& item : lists.at(0).Cheats())
        if (auto each = std::dynamic_pointer_cast<Core::Admin::Button>(item);
            each && each->Label() == "Hide UI and Black Back")
            button = each;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::Hide);
    for (int i = 0; i < 5; ++i) host->Step();
    auto after = Engine::Testing::Capture(*host, "marketing-home-after.png");
    ASSERT_TRUE(after.Valid());
    const Rgba8 black = Rgba8::FromHex("#000000");
    // The home tab at the bottom and the counters at the top are gone, and the camera's
    // gradient with them: black shows where they were.
    EXPECT_FALSE(Near(before.At(185, 902), black)) << "the home tab before";
    EXPECT_TRUE(Near(after.At(185, 902), black)) << "the home tab's place after";
    EXPECT_TRUE(Near(after.At(172, 50), black)) << "the coin counter's place after";
    EXPECT_TRUE(Near(after.At(20, 940), black)) << "the gradient's lower end";
    // The map stays in place: the second level's light tile.
    EXPECT_GT(after.At(330, 440).r, 200) << "the map's tile";

    manager->SetNormalBackground();
    manager->ToggleUI(true);
    manager.reset();
    button.reset();
    loop.Loop().Events().Quit.Invoke();
    game->Shutdown();
    Engine::Device::DataFolder::ResetPath();
}

}  // namespace
