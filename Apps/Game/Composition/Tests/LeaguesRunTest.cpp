#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/LeaguesConfig.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreen.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"
#include "Game/Tournaments/Leagues/UI/TooltipContentLeaguesUpdate.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

// The shipped leagues: bots only under the production addresses, with the development
// server's players under the staging ones.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using namespace ::Game::Tournaments;
using namespace ::Game::Tournaments::Leagues;

constexpr const char* Guid = "1ea90000000040000000000000000001";

// The shipped catalog's leagues run starts at the first state in league 1 against bots, a
// level win scores on both boards, and its end promotes the player at the top of the board.
TEST(LeaguesRunTest, TheShippedLeaguesRunPlaysBotsAndItsEndMovesTheLeague) {
    ComposedGame play("leagues-run");
    auto catalog = play.Get<TournamentCatalog>();
    ASSERT_EQ(catalog->Tournaments().size(), 1u);
    auto config = std::dynamic_pointer_cast<LeaguesConfig>(catalog->Tournaments()[0]);
    ASSERT_TRUE(config) << "the leagues ship in the catalog";
    EXPECT_EQ(config->Leagues().Leagues().size(), 5u);

    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto manager = play.Get<TournamentManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet(Guid) != nullptr; }));
    auto model = std::dynamic_pointer_cast<LeaguesModel>(manager->TryGet(Guid));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    EXPECT_EQ(model->SegmentID(), "league_1");
    EXPECT_EQ(play.Get<LeaguesManager>()->Leagues(), model);
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    const auto* board = model->Leaderboard()->GetBoard("board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Scores().size(), 15u) << "the player and 14 bots";
    EXPECT_TRUE(model->Leaderboard()->GetBoard("global"));

    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelStart();
    progression->LevelWin(true);
    EXPECT_EQ(model->PlayerActualScore(), 10);
    EXPECT_EQ(model->GetPlayerActualScore("global"), 10);

    // Far ahead of every bot when the week is over.
    model->SetScore(100000, std::nullopt, std::string("test"));
    auto profile = play.Get<Core::Interface::Profile::IProfileManager>()->Get<LeaguesProfile>();
    EXPECT_EQ(profile->CurrentLeague(), 1);
    Core::Common::TimeMachine::SetTimelapse(604800 + 60);
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() >= TournamentStatus::Result; }));
    // The result shows at home.
    ASSERT_TRUE(play.StepUntilSettled());
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->StateName() == "MetaState"; }));
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->IsConcluded(); }));
    // First among the global leaders: their window comes first, then the result with the
    // first place's reward, then the new league with its own; each is closed as the player
    // would, and the rewards arrive behind their windows.
    using Apps::Game::Composition::Testing::OpenWindow;
    std::shared_ptr<LeaguesLeadersScreen> leaders;
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return (leaders = OpenWindow<LeaguesLeadersScreen>()) != nullptr; }));
    Core::Common::TimeMachine::SetTimelapse(0);
    EXPECT_EQ(profile->CurrentLeague(), 2);
    EXPECT_EQ(profile->MaximumLeague(), 2);
    ASSERT_FALSE(leaders->Leaders().empty());
    EXPECT_TRUE(leaders->Leaders()[0]->IsPlayer);
    leaders->OnCloseClick();
    leaders.reset();
    auto coins = [&] {
        auto pack = play.Get<Core::Items::ItemManager>()->Get<Core::Items::ConsumablePack>(
            Core::Interface::Items::ItemReference("c01e5000000040000000000000000001", "coins"));
        return pack ? pack->Amount() : -1;
    };
    const int before = coins();
    std::shared_ptr<LeaguesResultScreen> result;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (result = OpenWindow<LeaguesResultScreen>()) != nullptr; }));
    EXPECT_EQ(result->GetGameObject()
                  ->FindChild("Root/Panel/LeagueBadge")
                  ->GetComponent<Core::UI::StateViewContainer>()
                  ->State(),
              "2");
    EXPECT_GT(result->PlacedEntries(), 0u);
    result->OnCloseClick();
    result.reset();
    std::shared_ptr<LeaguesLeagueScreen> league;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (league = OpenWindow<LeaguesLeagueScreen>()) != nullptr; }));
    EXPECT_EQ(league->GetGameObject()
                  ->FindChild("Root/Panel/LeagueBadge")
                  ->GetComponent<Core::UI::StateViewContainer>()
                  ->State(),
              "2");
    league->OnCloseClick();
    league.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<LeaguesLeagueScreen>() == nullptr; }));
    // The first place's 150 and league 2's 400, each once.
    EXPECT_TRUE(play.loop.StepUntil([&] { return coins() == before + 150 + 400; }));
    play.loop.StepFrames(30);
    EXPECT_EQ(coins(), before + 150 + 400);
    EXPECT_EQ(model->Data()->Result(), std::optional<std::string>("promotion"));
}

// The first shipped level won under the production addresses: the win screen carries the
// player's row of the league board above its panel, with the run's place and score.
TEST(LeaguesRunTest, AWonLevelShowsThePlayersLeagueRowOnTheWinScreen) {
    using Apps::Game::Composition::Testing::Level;
    ComposedGame play("leagues-win");
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->Started() && Level(*play.game) && Level(*play.game)->IsStarted(); }));
    auto manager = play.Get<TournamentManager>();
    std::shared_ptr<LeaguesModel> model;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        model = std::dynamic_pointer_cast<LeaguesModel>(manager->TryGet(Guid));
        return model && model->Leaderboard() != nullptr;
    }));
    ASSERT_EQ(model->Status(), TournamentStatus::Active);

    Level(*play.game)->ForceWin();
    std::shared_ptr<::Game::Quillon::WinScreen> win;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (win = Apps::Game::Composition::Testing::OpenWindow<::Game::Quillon::WinScreen>()) != nullptr;
    }));
    auto rows = win->GetGameObject()->GetComponentsInChildren<LeaguesPlaceholderView>();
    ASSERT_EQ(rows.size(), 1u) << "the league row";
    auto row = rows[0]->Row();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetTransform()->Parent()->GetGameObject()->Name(), ::Game::Quillon::WinScreen::TopRoot);
    EXPECT_EQ(rows[0]->Injection()->Leagues, model);
    EXPECT_EQ(row->ShownPlace(), model->PlayerActualPlace());
    EXPECT_EQ(row->ShownScore(), model->PlayerActualScore());
    EXPECT_GT(row->ShownPlace(), 0) << "placed among the bots";
}

// At home under the production addresses: the switch menu's leaderboard tab carries the
// "leagues" anchor, which the place tooltip finds and stands above, and opens the leagues window
// on the league tab with the shipped run's board, badge and ladder; the global tab shows on its
// button, and leaving the tab closes the window.
TEST(LeaguesRunTest, TheHomeTabOpensTheLeaguesWindowAndCarriesThePlaceTooltip) {
    ComposedGame play("leagues-tab");
    ASSERT_TRUE(play.StepUntilSettled());
    auto manager = play.Get<TournamentManager>();
    std::shared_ptr<LeaguesModel> model;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        model = std::dynamic_pointer_cast<LeaguesModel>(manager->TryGet(Guid));
        return model && model->Leaderboard() != nullptr;
    }));
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    Apps::Game::Composition::Testing::CloseDailyRewardWindow(play.loop);
    auto tab = Apps::Game::Composition::Testing::FirstOfType<LeaguesSwitchButton>();
    ASSERT_TRUE(tab) << "the switch menu's leaderboard tab";
    EXPECT_EQ(tab->Leagues(), model);

    // The place tooltip above the tab, with the place as digits.
    Core::UI::AnchorManager::TransformPtr anchor;
    ASSERT_TRUE(Core::UI::AnchorManager::TryGetAnchor(LeaguesUpdateAction::Anchor, anchor));
    EXPECT_EQ(anchor, tab->GetTransform());
    auto update = std::make_shared<LeaguesUpdateAction>(12);
    auto tooltips = play.game->StateContainer()->TryResolve<Core::UI::TooltipController>();
    if (!tooltips) tooltips = play.game->Project()->TryResolve<Core::UI::TooltipController>();
    ASSERT_TRUE(tooltips);
    update->SetTooltipShow([tooltips](auto tooltip) { tooltips->Show(std::move(tooltip)); });
    auto shown = update->Execute(Engine::Tasks::CancellationToken());
    std::string digits;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        if (auto content = Apps::Game::Composition::Testing::FirstOfType<TooltipContentLeaguesUpdate>())
            for (auto& text : content->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>())
                if (text->Owner().Name() == "Place") digits = text->GetText();
        return !digits.empty();
    }));
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(digits, "12");

    tab->Switch();
    std::shared_ptr<LeaguesScreen> window;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (window = Apps::Game::Composition::Testing::OpenWindow<LeaguesScreen>()) != nullptr;
    })) << "the tab opens the leagues window";
    EXPECT_TRUE(tab->IsActive());
    EXPECT_EQ(window->Leagues(), model);
    EXPECT_EQ(window->SelectedTab(), LeaguesScreen::Tab::League);
    auto league = window->LeagueView();
    auto global = window->GlobalView();
    ASSERT_TRUE(league && global);
    EXPECT_TRUE(league->IsActive());
    EXPECT_FALSE(global->IsActive());
    ASSERT_TRUE(play.loop.StepUntil([&] { return league->Animations() == 1; })) << "the board's change plays";
    // A new player in league 1: every league above it still offers its promotion reward, and
    // only league 1 is active.
    auto rungs = window->GetGameObject()->GetComponentsInChildren<LeagueRewardView>();
    ASSERT_EQ(rungs.size(), 5u) << "one row per league";
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        const auto& rung = rungs[i]->Model();
        EXPECT_EQ(rung.League, static_cast<int>(i) + 1);
        EXPECT_EQ(rung.Active, i == 0) << "league " << rung.League;
        EXPECT_EQ(rung.Reward != nullptr, i > 0) << "league " << rung.League;
    }

    window->OnGlobalTab();
    EXPECT_TRUE(global->IsActive());
    EXPECT_FALSE(league->IsActive());
    EXPECT_EQ(global->Animations(), 1);
    window->OnGlobalTab();
    EXPECT_EQ(global->Animations(), 1) << "the selected tab again neither refreshes nor animates";

    // Back to the home tab: the window closes.
    tab->Return();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return Apps::Game::Composition::Testing::OpenWindow<LeaguesScreen>() == nullptr; }));
    window.reset();
}

// Under the staging addresses the leagues run joins the development server's leaderboard:
// its players beside the bots, and the level win's score sent.
TEST(LeaguesRunTest, UnderStagingTheLeaguesRunPlaysTheServersPlayers) {
    Apps::Game::Composition::Testing::ServerRun run("leagues-staging");
    const int port = run.server->Port();
    ComposedGame play("leagues-staging", nullptr,
                      [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto manager = play.Get<TournamentManager>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return manager->TryGet(Guid) != nullptr; }));
    auto model = manager->TryGet(Guid);
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    const auto* board = model->Leaderboard()->GetBoard("board");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->Scores().ContainsKey("bot-maple")) << "the server's players";
    EXPECT_EQ(board->Scores().size(), 15u) << "bots fill the rest";
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelStart();
    progression->LevelWin(true);
    EXPECT_TRUE(play.loop.StepUntil([&] {
        return play.log.Count("[Leaderboard] Update leaderboard " + model->Campaign() + ": SUCCESS") > 0;
    }));
}

}  // namespace
