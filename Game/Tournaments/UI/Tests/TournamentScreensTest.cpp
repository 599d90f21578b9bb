#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Device/Network.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/UISystem.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/UI/TournamentScreenTemplates.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

namespace Game::Tournaments {
namespace {

// A bots-only run of nine rivals on a board of ten, its window drawn from the shipped
// template.
class TournamentScreensTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    TournamentScreensTest() {
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        Engine::UI::UISystem::Instance().Attach();
        Core::Items::ItemTypes::Register();
        Core::Requirements::RequirementTypes::Register();
        Core::Rewards::RewardTypes::Register();
        Game::Score::ScoreInstaller::RegisterTypes();
        TournamentInstaller::RegisterTypes();
        Game::Leaderboards::LeaderboardViewTemplates::Register();
        TournamentScreenTemplates::Register();
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        machine->Set({player, nullptr, nullptr, nullptr});
        leaderboards->Set({player, nullptr, machine});
        container->Bind<Game::Player::PlayerManager>().FromInstance(player);
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        queue->Prepare();
        queue->Execute();
    }
    ~TournamentScreensTest() override {
        if (model && !model->IsDisposed()) model->Dispose().Forget();
        loop.StepFrames(2);
        TournamentScreenTemplates::Unregister();
        Engine::UI::UISystem::Instance().Reset();
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    void Run(const std::string& visual = R"({"Leaderboard":"Tournaments/LeaderboardWindow"})") {
        auto config = std::make_shared<TournamentConfig>(Core::Json::Json::Deserialize<TournamentConfig>(
            R"({"_reference":"a0000000000000000000000000000001","_retention":4,
             "_timing":{"__type":"DurationTournamentTiming","Duration":3600},
             "_balance":{"LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60},
              "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"g1","Boards":[
               {"__type":"LeaderboardConfig","ID":"board","Size":10,
                "BotsSettings":{"Bots":[{"Type":"Calm","Amount":9,"Target":{"From":100,"To":900},"Step":10}]},
                "Rewards":[{"__type":"TournamentReward","Places":{"From":1,"To":3}}]}]}]},
             "_visual":)" +
            visual + "}"));
        config->SetReference(TournamentReference("a0000000000000000000000000000001", "Weekly"));
        model = std::make_shared<TournamentModel>(
            config, std::make_shared<TournamentRecord>(config->Reference(), 1, TournamentRetention::KeepD30),
            nullptr);
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = std::make_shared<Core::Requirements::RequirementChecker>();
        services.Analytics = std::make_shared<Core::Analytics::QAN>();
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        services.Windows = windows;
        model->Set(services);
        ASSERT_TRUE(model->Initialize());
        model->Initiate();
        model->Activate();
        ASSERT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    }
    std::shared_ptr<TournamentLeaderboardScreen> Shown(
        const std::shared_ptr<Core::Interface::UI::IUILifecycle>& lifecycle) {
        EXPECT_TRUE(loop.StepUntil([&] { return lifecycle->ShowCompletion().IsCompleted(); }));
        EXPECT_TRUE(lifecycle->ShowCompletion().IsCompletedSuccessfully());
        for (auto& window : Views<TournamentLeaderboardScreen>())
            if (window->Model() == lifecycle) return window;
        return nullptr;
    }
    // The list's rows: "me" for the player's template, else the participant's nickname.
    static std::vector<std::shared_ptr<Game::Leaderboards::LeaderboardUserViewBase>> Rows(
        const TournamentLeaderboardScreen& window) {
        auto list =
            window.View()->GetGameObject()->GetComponentInChildren<Game::Leaderboards::LeaderboardListView>(
                true);
        return list->ActiveInstances<Game::Leaderboards::LeaderboardUserViewBase>();
    }

    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardMachine> machine =
        std::make_shared<Game::Leaderboards::LeaderboardMachine>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<TournamentModel> model;
};

// The window fills its board with the rivals and the player's own row, then takes the
// player's new figures as seen; a second Show while it is up gives the same window, and once
// hidden the next Show opens a fresh one that starts from those figures.
TEST_F(TournamentScreensTest, ShowFillsTheBoardAndTheNextOpeningStartsFromWhatWasShown) {
    Run();
    model->SetScore(950, std::nullopt, "test");
    ASSERT_NE(model->GetPlayerVisualScore("board"), model->GetPlayerActualScore("board"));

    auto lifecycle = model->Show();
    ASSERT_TRUE(lifecycle);
    EXPECT_EQ(model->Show(), lifecycle) << "the remembered window";
    auto window = Shown(lifecycle);
    ASSERT_TRUE(window);
    // The player's template holds the old and the new place while the move is due.
    int players = 0, rivals = 0;
    for (auto& row : Rows(*window)) {
        auto user = row->UserModel();
        ASSERT_TRUE(user);
        const bool playerTemplate =
            std::dynamic_pointer_cast<Game::Leaderboards::LeaderboardMockView>(row) != nullptr;
        EXPECT_EQ(playerTemplate, user->IsPlayer) << user->Nickname;
        (user->IsPlayer ? players : rivals)++;
    }
    EXPECT_EQ(players, 2);
    EXPECT_EQ(rivals, 9) << "the common template for every bot";
    EXPECT_EQ(model->GetPlayerVisualScore("board"), 950);
    EXPECT_EQ(model->GetPlayerVisualPlace("board"), model->GetPlayerActualPlace("board"));

    EXPECT_EQ(model->Hide(), lifecycle);
    EXPECT_EQ(model->Hide(), nullptr) << "nothing left to hide";
    ASSERT_TRUE(loop.StepUntil([&] { return lifecycle->HideCompletion().IsCompleted(); }));
    auto again = model->Show();
    ASSERT_TRUE(again);
    EXPECT_NE(again, lifecycle);
    ASSERT_TRUE(Shown(again));
    EXPECT_EQ(model->GetPlayerVisualScore("board"), 950);
}

// A window closed by its own cross is forgotten, and a run disposed while its window is up
// closes it: the window held the run, so nothing is left pointing at a disposed one.
TEST_F(TournamentScreensTest, AClosedWindowIsForgottenAndDisposingTheRunClosesItsWindow) {
    Run();
    auto first = model->Show();
    auto window = Shown(first);
    ASSERT_TRUE(window);
    window->OnCloseClick();
    ASSERT_TRUE(loop.StepUntil([&] { return first->HideCompletion().IsCompleted(); }));
    EXPECT_EQ(model->LeaderboardScreen(), nullptr);

    auto second = model->Show();
    ASSERT_NE(second, first);
    ASSERT_TRUE(Shown(second));
    auto dispose = model->Dispose();
    ASSERT_TRUE(
        loop.StepUntil([&] { return dispose.IsCompleted() && second->HideCompletion().IsCompleted(); }));
    EXPECT_EQ(model->LeaderboardScreen(), nullptr);
    EXPECT_EQ(model->Show(), nullptr) << "a disposed run opens nothing";
}

// A run whose looks name no leaderboard window opens nothing rather than a window that can
// never show.
TEST_F(TournamentScreensTest, ARunWithoutALeaderboardTemplateOpensNothing) {
    Run("{}");
    EXPECT_EQ(model->Show(), nullptr);
    EXPECT_TRUE(Views<TournamentLeaderboardScreen>().empty());
}

// The information window sits on the overlay layer, above the ordinary windows.
TEST_F(TournamentScreensTest, TheInformationWindowOpensOnTheOverlayLayer) {
    Run();
    ASSERT_TRUE(Shown(model->Show()));
    auto info = std::make_shared<TournamentInfoScreenModel>(model, TournamentScreenTemplates::InfoAddress);
    EXPECT_EQ(info->Layer(), Core::Interface::UI::UILayer::Overlay);
    windows->ShowInstant(info);
    ASSERT_TRUE(loop.StepUntil([&] { return info->ShowCompletion().IsCompleted(); }));
    auto views = overlay->GetGameObject()->GetComponentsInChildren<TournamentInfoScreen>(true);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->Model(), info);
    EXPECT_EQ(overlay->GetGameObject()->Layer(), 10);
    EXPECT_TRUE(canvas->GetGameObject()->GetComponentsInChildren<TournamentInfoScreen>(true).empty());
}

// Under the dummy video driver with the software renderer: the dimmed home, the window's title
// band, and on the board the rivals' rows with the player's floating row.
TEST_F(TournamentScreensTest, TheWindowDrawsTheRivalsAndTheFloatingPlayerRow) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#3D8BFF");
    Run();
    // Half the hour on, the bots have climbed; the player goes between two rivals, the fourth
    // and the fifth unless they tie (the bots' scores depend on the random player id).
    Core::Common::TimeMachine::SetTimelapse(1800);
    std::vector<std::int32_t> bots;
    std::size_t below = 0;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            model->SetScore(0, std::nullopt, "test");
            bots.clear();
            for (const auto& [id, score] : model->Leaderboard()->GetBoard("board")->Scores())
                if (id != model->PlayerID()) bots.push_back(score);
            std::sort(bots.rbegin(), bots.rend());
            if (bots.size() != 9u) return false;
            for (const std::size_t k : {4u, 3u, 5u, 2u, 6u, 1u, 7u, 8u})
                if (bots[k - 1] - bots[k] >= 2) {
                    below = k;
                    return true;
                }
            return false;
        },
        std::chrono::seconds(10)));
    model->SetScore((bots[below - 1] + bots[below]) / 2, std::nullopt, "test");
    auto lifecycle = model->Show();
    ASSERT_TRUE(lifecycle);
    ASSERT_TRUE(FinishOn(*host, lifecycle->ShowCompletion()));
    auto window = Views<TournamentLeaderboardScreen>().front();
    const auto place = model->PlayerActualPlace();
    ASSERT_GT(place, 1) << "a rival above";
    ASSERT_LT(place, 10) << "a rival below";
    ASSERT_TRUE(FinishOn(*host, window->View()->Animate()));
    for (int i = 0; i < 30; ++i) host->Step();

    auto shot = Engine::Testing::Capture(*host, "tournament-leaderboard-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    using Engine::Render::Rgba8;
    using Engine::Testing::Near;
    // 540 x 960: the panel 30..510 across and 90..870 down under its band, the board 182..848
    // down, its rows 440 wide from 50 and 75 tall; x 56 is inside a row's face.
    EXPECT_FALSE(Near(shot.At(10, 40), Rgba8::FromHex("#3D8BFF"))) << "the veil dims the home screen";
    EXPECT_TRUE(Near(shot.At(100, 110), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    int player = -1;
    for (int y = 190; y < 840 && player < 0; ++y)
        if (Near(shot.At(56, y), Rgba8::FromHex("#FFD23F"))) player = y + 30;
    ASSERT_GT(player, 0) << "the floating player row";
    EXPECT_TRUE(Near(shot.At(56, player - 75), Rgba8::FromHex("#FFFFFF"))) << "a rival's row above it";
    EXPECT_TRUE(Near(shot.At(56, 220), Rgba8::FromHex("#FFFFFF"))) << "the first rival at the board's top";
}

// A window still queued when it is hidden, or when its run is disposed, never opens: the
// queue, left the run's only owner, drops both once it drains.
TEST_F(TournamentScreensTest, AWindowHiddenOrDisposedWhileQueuedNeverOpens) {
    Run();
    for (const bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "run disposed" : "window hidden");
        // Held as between a state's scene and its entry.
        queue->Terminate();
        queue->Prepare();
        auto lifecycle = model->Show();
        ASSERT_TRUE(lifecycle);
        loop.StepFrames(3);
        ASSERT_FALSE(lifecycle->ShowInitiation().IsCompleted()) << "held in the queue";
        if (dispose) {
            auto disposing = model->Dispose();
            ASSERT_TRUE(loop.StepUntil([&] { return disposing.IsCompleted(); }));
        } else {
            EXPECT_EQ(model->Hide(), lifecycle);
        }
        EXPECT_EQ(model->LeaderboardScreen(), nullptr);
        EXPECT_TRUE(lifecycle->HideCompletion().IsCanceled()) << "its waiters are released";
        std::weak_ptr<TournamentModel> run = model;
        std::weak_ptr<Core::Interface::UI::IUILifecycle> queued = lifecycle;
        lifecycle.reset();
        if (dispose) model.reset();

        queue->Execute();
        loop.StepFrames(5);
        EXPECT_TRUE(Views<TournamentLeaderboardScreen>().empty());
        EXPECT_TRUE(queued.expired()) << "the queue let the window go";
        if (dispose) EXPECT_TRUE(run.expired()) << "and the run with it";
    }
}

}  // namespace
}  // namespace Game::Tournaments
