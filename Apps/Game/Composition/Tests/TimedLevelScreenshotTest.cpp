#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

// The second shipped level, a timed one (40 s), as the window draws it: the HUD's timer pill
// under the top bar with the time left, beside the goals panel, over its yellow background.
TEST(TimedLevelScreenshotTest, ATimedLevelShowsTheHUDsTimer) {
    Apps::Game::Composition::Testing::ComposedGame composed(
        "timed-level-screenshot", Apps::Game::Composition::Testing::ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    ASSERT_FALSE(host->Headless());
    auto first = composed.StepHostUntilLevel();
    ASSERT_NE(first, nullptr);

    // The first level counted as won, the group's second level is entered.
    auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelWin(false);
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    progression.reset();
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> left = first;
    first.reset();
    std::shared_ptr<::Game::Quillon::QuillonGameplayManager> gameplay;
    Engine::Runtime::StepUntil([&] { return gameplay && gameplay->IsStarted() && !game->InTransition(); },
                               [&] {
                                   host->Step();
                                   auto current = Level(*game);
                                   if (current && current != left.lock()) gameplay = current;
                               });
    ASSERT_TRUE(gameplay && gameplay->IsStarted());
    auto hud = LevelHUD(*game);
    ASSERT_NE(hud, nullptr);
    auto levelText = hud->Owner().FindChild("TopBar/Level/LevelText");
    ASSERT_NE(levelText, nullptr);
    EXPECT_EQ(levelText->GetComponent<Engine::UI::Text>()->GetText(), "Level 2");
    auto timer = hud->Owner().FindChild("LevelTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->ActiveInHierarchy()) << "a timed level shows its timer";
    auto time = timer->FindChild("Pill/TimeLeft");
    ASSERT_NE(time, nullptr);
    const std::string shown = time->GetComponent<Engine::UI::Text>()->GetText();
    EXPECT_TRUE(shown == "0:40" || shown == "0:39") << shown;

    auto shot = Engine::Testing::Capture(*host, "timed-level-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The HUD at the reference 1080 x 1920 is drawn at half size: the timer's dark pill centred
    // under the top bar, between the counters, and its white clock.
    EXPECT_TRUE(Near(shot.At(320, 155), Rgba8::FromHex("#1E1F4A"))) << "the timer's pill";
    EXPECT_TRUE(Near(shot.At(222, 136), Rgba8::FromHex("#FFFFFF"), 20)) << "the clock";
    // Under the board's frame, the level's own background: this one is yellow.
    EXPECT_TRUE(Near(shot.At(8, 900), Rgba8::FromHex("#6B4A14"))) << "the yellow background";

    hud.reset();
    levelText.reset();
    time.reset();
    timer.reset();
    gameplay.reset();
}

}  // namespace
