// The update prompt over the shipped content: decided at the first state change, and its
// hard window drawn over the home HUD with no way out but the store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"
#include "Core/HardSoftUpdate/HardSoftUpdateModel.h"
#include "Core/HardSoftUpdate/HardSoftUpdateSettings.h"
#include "Core/HardSoftUpdate/HardSoftUpdateWindow.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/UrlOpener.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::OpenWindow;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

std::string TypeOf(const Core::Analytics::Testing::LoggedEvent& event) {
    for (const auto& parameter : event.parameters)
        if (parameter.name == "type") return parameter.value;
    return "<none>";
}

TEST(UpdatePromptTest, TheHardWindowOverTheHomeHUDLeadsOnlyToTheStore) {
    Apps::Game::Composition::Testing::ComposedGame composed(
        "update-prompt", Apps::Game::Composition::Testing::ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    ASSERT_FALSE(host->Headless());
    ASSERT_TRUE(composed.StepHostUntilStarted());
    auto& project = *game->Project();
    auto manager = project.Resolve<Core::HardSoftUpdate::HardSoftUpdateManager>();
    // The shipped thresholds are empty: decided at the first state change, nothing due.
    EXPECT_TRUE(manager->Notified());
    EXPECT_EQ(manager->GetStatus(), Core::HardSoftUpdate::UpdateStatus::None);
    EXPECT_EQ(
        project.Resolve<Core::HardSoftUpdate::HardSoftUpdateSettings>()->Config().Reward()->Entries().size(),
        1u);

    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    progression.reset();
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    Engine::Runtime::StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); },
                               [&] { host->Step(); });
    ASSERT_EQ(game->StateName(), "MetaState");

    // The developer's hard window, as the cheat shows it.
    auto windows = project.Resolve<Core::UI::WindowManager>();
    windows->Show(manager->CreateModel(true));
    std::shared_ptr<Core::HardSoftUpdate::HardSoftUpdateWindow> window;
    Engine::Runtime::StepUntil(
        [&] { return (window = OpenWindow<Core::HardSoftUpdate::HardSoftUpdateWindow>()) != nullptr; },
        [&] { host->Step(); });
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 30; ++i) host->Step();
    ASSERT_NE(window->Text(), nullptr);
    EXPECT_EQ(window->Text()->Target()->GetText(),
              "This version of the game is no longer supported. Please update to keep playing.");
    ASSERT_NE(window->Close(), nullptr);
    EXPECT_FALSE(window->Close()->GetGameObject()->ActiveInHierarchy())
        << "a hard prompt has no close button";

    auto shot = Engine::Testing::Capture(*host, "hard-update-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The reference 1080 x 1920 at half size: the panel of 450 x 380 in the middle, its
    // purple title band along the top where no red close button sits, the green store
    // button near its foot, the home HUD dimmed around it.
    EXPECT_TRUE(Near(shot.At(70, 450), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(460, 330), Rgba8::FromHex("#5A4FCF"))) << "the band, without its close cross";
    EXPECT_TRUE(Near(shot.At(140, 595), Rgba8::FromHex("#3DC25B"))) << "the store button";
    const auto outside = shot.At(20, 200);
    EXPECT_LT(outside.r + outside.g + outside.b, 3 * 110) << "the dimmed home screen";

    // Neither the back key nor the veil leaves it; the store button opens the store page and
    // leaves it open.
    std::vector<std::string> opened;
    Engine::Device::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    window->OnBackButton();
    window->OnVeilClick();
    window->OnCloseClick();
    for (int i = 0; i < 30; ++i) host->Step();
    EXPECT_EQ(OpenWindow<Core::HardSoftUpdate::HardSoftUpdateWindow>(), window);
    window->GoToStore();
    Engine::Device::UrlOpener::SetHandler(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];

    Core::Analytics::Testing::LoggedEvents logged(project.Resolve<Core::Analytics::QAN>());
    ASSERT_EQ(logged.EventsNamed("update_show").size(), 1u);
    EXPECT_EQ(TypeOf(logged.EventsNamed("update_show")[0]), "none") << "no update is due";
    ASSERT_EQ(logged.EventsNamed("update_goto").size(), 1u);
    EXPECT_TRUE(logged.EventsNamed("update_hide").empty());

    window.reset();
    windows.reset();
    manager.reset();
}

}  // namespace
