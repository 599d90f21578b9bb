#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreen.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"
#include "Game/Tournaments/TournamentManager.h"

// The leagues as the window draws them, on SDL's dummy drivers.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

constexpr const char* Guid = "1ea90000000040000000000000000001";
const char* const LeagueNames[] = {"Bronze", "Silver", "Gold", "Platinum", "Legendary"};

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

// At home, the leaderboard tab opens the leagues window on its league tab: the title band, the
// selected tab's blue button beside the grey one, the badge of league 1, the countdown's dark
// pill, the board with its podium rows and the promotion marker below place 3, and the ladder
// whose rows each name their own league beside its badge.
TEST(LeaguesScreenshotTest, TheLeagueTabShowsItsTabsCountdownBoardAndPromotionMarker) {
    ComposedGame composed("leagues-tab-screenshot", ComposedGame::InHiddenWindow{});
    auto& host = composed.host;
    auto& game = composed.game;
    ASSERT_TRUE(composed.StepHostUntilStarted());
    auto manager = game->Project()->Resolve<::Game::Tournaments::TournamentManager>();
    std::shared_ptr<::Game::Tournaments::Leagues::LeaguesModel> model;
    Engine::Runtime::StepUntil(
        [&] {
            model =
                std::dynamic_pointer_cast<::Game::Tournaments::Leagues::LeaguesModel>(manager->TryGet(Guid));
            return model && model->Leaderboard() != nullptr && !game->InTransition();
        },
        [&] { host->Step(); });
    ASSERT_TRUE(model && model->Leaderboard());
    game->Project()->Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    Engine::Runtime::StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); },
                               [&] { host->Step(); });
    std::shared_ptr<::Game::DailyReward::DailyRewardWindow> daily;
    Engine::Runtime::StepUntil(
        [&] { return (daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) != nullptr; },
        [&] { host->Step(); });
    if (daily) daily->OnCloseClick();
    daily.reset();
    Engine::Runtime::StepUntil(
        [&] { return OpenWindow<::Game::DailyReward::DailyRewardWindow>() == nullptr; },
        [&] { host->Step(); });
    auto tab =
        Apps::Game::Composition::Testing::FirstOfType<::Game::Tournaments::Leagues::LeaguesSwitchButton>();
    ASSERT_NE(tab, nullptr);
    tab->Switch();
    std::shared_ptr<::Game::Tournaments::Leagues::LeaguesScreen> window;
    Engine::Runtime::StepUntil(
        [&] { return (window = OpenWindow<::Game::Tournaments::Leagues::LeaguesScreen>()) != nullptr; },
        [&] { host->Step(); });
    ASSERT_NE(window, nullptr);
    // The entrance, the scroll to the player and the board's change settle.
    for (int frame = 0; frame < 120; ++frame) host->Step();
    EXPECT_EQ(window->SelectedTab(), ::Game::Tournaments::Leagues::LeaguesScreen::Tab::League);

    auto shot = Engine::Testing::Capture(*host, "leagues-league-tab.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // At half the reference size: the panel spans x 30 to 510 and y 70 to 890.
    EXPECT_TRUE(Near(shot.At(100, 110), Rgba8::FromHex("#5A4FCF"), 30)) << "the title band";
    EXPECT_TRUE(Near(shot.At(70, 185), Rgba8::FromHex("#3D8BFF"), 30)) << "the selected tab's button";
    EXPECT_TRUE(Near(shot.At(290, 185), Rgba8::FromHex("#B8BCCF"), 30)) << "the other tab's button";
    EXPECT_TRUE(Near(shot.At(210, 275), Rgba8::FromHex("#1E1F4A"), 30)) << "the countdown's pill";
    EXPECT_TRUE(Near(shot.At(60, 570), Rgba8::FromHex("#3DC25B"), 30)) << "the promotion marker";
    EXPECT_TRUE(Near(shot.At(97, 760), Rgba8::FromHex("#CD7F32"), 60)) << "the ladder's bronze badge";
    // Each ladder row draws its own league's name and no other.
    auto rows =
        window->GetGameObject()->GetComponentsInChildren<::Game::Tournaments::Leagues::LeagueRewardView>();
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) {
        auto names = row->GetGameObject()->FindChild("Face/Name");
        ASSERT_NE(names, nullptr);
        std::vector<std::string> shown;
        for (const auto& text : names->GetComponentsInChildren<Engine::UI::Text>())
            if (text->IsActiveAndEnabled()) shown.push_back(text->GetText());
        EXPECT_EQ(shown, std::vector<std::string>{LeagueNames[row->Model().League - 1]})
            << "league " << row->Model().League;
    }
    window.reset();
    tab.reset();
    model.reset();
}

}  // namespace
