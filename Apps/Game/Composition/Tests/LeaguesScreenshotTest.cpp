#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"
#include "Game/Tournaments/TournamentManager.h"

// The leagues as the window draws them, on SDL's dummy drivers.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

constexpr const char* Guid = "1ea90000000040000000000000000001";

// The first level won: above the win screen's panel, the player's league row in the player's
// yellow with its darker rim and its place disc.
TEST(LeaguesScreenshotTest, TheWinScreenShowsTheLeagueRowAboveItsPanel) {
    ComposedGame composed("leagues-win-screenshot", ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    ASSERT_FALSE(host->Headless());
    auto gameplay = composed.StepHostUntilLevel();
    ASSERT_NE(gameplay, nullptr);
    auto manager = game->Project()->Resolve<::Game::Tournaments::TournamentManager>();
    std::shared_ptr<::Game::Tournaments::Leagues::LeaguesModel> model;
    Engine::Runtime::StepUntil(
        [&] {
            model =
                std::dynamic_pointer_cast<::Game::Tournaments::Leagues::LeaguesModel>(manager->TryGet(Guid));
            return model && model->Leaderboard() != nullptr;
        },
        [&] { host->Step(); });
    ASSERT_TRUE(model && model->Leaderboard());

    gameplay->ForceWin();
    gameplay.reset();
    std::shared_ptr<::Game::Quillon::WinScreen> win;
    Engine::Runtime::StepUntil([&] { return (win = OpenWindow<::Game::Quillon::WinScreen>()) != nullptr; },
                               [&] { host->Step(); });
    ASSERT_NE(win, nullptr);
    // The window's entrance and the row's counters settle.
    for (int frame = 0; frame < 60; ++frame) host->Step();
    auto rows =
        win->GetGameObject()->GetComponentsInChildren<::Game::Tournaments::Leagues::LeaguesPlaceholderView>();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0]->Row());
    EXPECT_EQ(rows[0]->Row()->ShownPlace(), model->PlayerActualPlace());

    auto shot = Engine::Testing::Capture(*host, "leagues-win-screen.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At half the reference size: the row spans x 55 to 485 over y 15 to 90 (the panel starts
    // at 105); its face is yellow, its rim darker, its place disc the rim's colour.
    EXPECT_TRUE(Near(shot.At(380, 35), Rgba8::FromHex("#FFD23F"))) << "the row's face";
    EXPECT_TRUE(Near(shot.At(270, 88), Rgba8::FromHex("#E0A800"), 40)) << "the rim below the face";
    EXPECT_TRUE(Near(shot.At(90, 33), Rgba8::FromHex("#E0A800"), 40)) << "the place disc";
    EXPECT_FALSE(Near(shot.At(300, 6), Rgba8::FromHex("#FFD23F"), 60)) << "nothing yellow above the row";
    rows.clear();
    win.reset();
    model.reset();
}

}  // namespace
