#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Rewards/Reward.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
#include "Game/Tournaments/Sprints/UI/SprintsMainScreen.h"
#include "Game/Tournaments/Sprints/UI/SprintsRaceViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"
#include "Game/Tournaments/Sprints/UI/Tests/SprintsUIFixture.h"

namespace SprintsUITesting {
namespace {

class Runner final : public Game::Interface::GameFlow::ICoreRunner {
public:
    bool Play() override {
        ++plays;
        return starts;
    }
    int plays = 0;
    bool starts = true;
};

// Races to 10 points on the shipped race window, with recorded sounds and a level runner.
class SprintsRaceWindowTest : public ::testing::Test, public SprintsUIFixture {
protected:
    SprintsRaceWindowTest() {
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        container->Bind<Game::Interface::GameFlow::ICoreRunner>().FromInstance(runner);
    }
    std::shared_ptr<SprintsMainScreen> Open(const std::shared_ptr<SprintsModel>& model) {
        auto lifecycle = model->Show();
        EXPECT_TRUE(lifecycle);
        if (!lifecycle) return nullptr;
        EXPECT_TRUE(loop.StepUntil([&] { return lifecycle->ShowInitiation().IsCompleted(); },
                                   std::chrono::seconds(20)));
        return Shown<SprintsMainScreen>();
    }
    // The drawn window, not shown, its parts injected and laid out.
    std::shared_ptr<SprintsMainScreen> Drawn() {
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            SprintsTemplates::RaceWindowAddress, canvas->GetGameObject());
        for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true))
            if (!dynamic_cast<Engine::Scene::Transform*>(component.get())) container->Inject(component);
        Engine::UI::UISystem::Instance().UpdateLayout();
        return object->GetComponent<SprintsMainScreen>();
    }
    static SprintsMainScreen::Lane LaneOf(const SprintsMainScreen& window, const std::string& key) {
        if (window.Parts().playerProgressView->Key() == key) return window.Parts().playerProgressView;
        for (const auto& lane : window.Parts().opponentsProgressView)
            if (lane->Key() == key) return lane;
        return nullptr;
    }
    static bool OnFinish(const SprintsParticipantProgressView& lane) {
        return lane.Boat()->AnchoredPosition().y > 825.f;
    }

    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<Runner> runner = std::make_shared<Runner>();
};

// A lane shown at 2 and now at 5 climbs for three score points of half a second, in-out sine,
// its label counting on the way; an unchanged lane stays where it is.
TEST_F(SprintsRaceWindowTest, ALaneClimbsHalfASecondAPointWhileItsLabelCounts) {
    auto window = Drawn();
    auto lane = window->Parts().opponentsProgressView[0];
    auto still = window->Parts().opponentsProgressView[1];
    // The default climb of half a second a point (the shipped lanes count a level's hundred points).
    for (const auto& view : {lane, still}) {
        auto parts = view->Parts();
        parts.progressAnimationDuration = 0.5f;
        view->SetViews(parts);
    }
    lane->Initialize("a", 2, 5, 0.2f, 0, false);
    still->Initialize("b", 4, 4, 0.4f, 0, false);
    const float start = lane->Boat()->AnchoredPosition().y;
    const float stillAt = still->Boat()->AnchoredPosition().y;
    EXPECT_EQ(lane->ScoreText()->GetText(), "2");
    auto climb = lane->UpdateProgress(5, 10, 0.5f, 0, {});
    auto stay = still->UpdateProgress(4, 10, 0.4f, 0, {});
    loop.StepSeconds(0.75);
    EXPECT_NEAR(lane->CurrentValue(), 0.35f, 0.02f) << "halfway at half the time: in-out sine";
    EXPECT_EQ(lane->ScoreText()->GetText(), "3");
    EXPECT_GT(lane->Boat()->AnchoredPosition().y, start);
    loop.StepSeconds(0.65);
    EXPECT_FALSE(climb.IsCompleted()) << "1.5 seconds in all";
    loop.StepSeconds(0.15);
    ASSERT_TRUE(climb.IsCompleted());
    EXPECT_FLOAT_EQ(lane->CurrentValue(), 0.5f);
    EXPECT_EQ(lane->ScoreText()->GetText(), "5");
    EXPECT_NEAR(lane->Boat()->AnchoredPosition().y, 0.5f * (lane->GetRectTransform()->Height() - 70.f), 0.5f);
    EXPECT_TRUE(stay.IsCompleted());
    EXPECT_FLOAT_EQ(still->Boat()->AnchoredPosition().y, stillAt);
}

// One chest among the player and two rivals on 4 points goes to the player's lane, under the
// player's anchor.
TEST_F(SprintsRaceWindowTest, TheChestOfATieGoesToThePlayersLane) {
    auto window = Drawn();
    const auto& parts = window->Parts();
    auto reward = std::make_shared<Core::Rewards::Reward>(Core::Rewards::Reward::Entries_t{});
    parts.rewards[0]->Initialize(reward);
    parts.rewards[1]->Initialize(nullptr);
    parts.rewards[2]->Initialize(nullptr);
    parts.playerProgressView->SetPlayer(true);
    parts.opponentsProgressView[0]->Initialize("a", 4, 4, 0.4f, 0, false);
    parts.opponentsProgressView[3]->Initialize("b", 4, 4, 0.4f, 0, false);
    parts.playerProgressView->Initialize("me", 4, 4, 0.4f, 0, false);
    window->UpdateRewardPositions();
    EXPECT_EQ(parts.playerProgressView->Reward(), parts.rewards[0]);
    EXPECT_EQ(parts.rewards[0]->GetTransform()->Parent(), parts.rewardPlaceholders[0]->GetTransform());
    EXPECT_EQ(parts.opponentsProgressView[0]->Reward(), nullptr);
}

// An opening lands the finishers: the one finishing now climbs, its chest opens, 1.5 s later it
// moves onto the finish with the chime and its badge; the one finished before starts there with
// its chest hidden; a score above the target shows as the target and is kept in full.
TEST_F(SprintsRaceWindowTest, AnOpeningLandsTheFinishersAndKeepsTheScoresAsSeen) {
    auto model = Racing(Config(10, 3), {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"me", 3}});
    ASSERT_FALSE(model->UpdateLeaderboard());
    Score(*model, "b", 10);
    ASSERT_FALSE(model->UpdateLeaderboard());
    auto race = model->Race();
    race->SetVisualScore("b", 10);
    race->SetVisualScore("a", 8);
    Score(*model, "a", 10);
    Score(*model, "c", 30);
    auto window = Open(model);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(race->FinishedPlace("a"), 2) << "the opening's race check";
    EXPECT_EQ(race->FinishedPlace("c"), 3);
    ASSERT_TRUE(loop.StepUntil(
        [&] { return window->Model()->ShowCompletion().IsCompleted() || LaneOf(*window, "a"); },
        std::chrono::seconds(10)));
    loop.StepFrames(3);
    auto a = LaneOf(*window, "a");
    auto b = LaneOf(*window, "b");
    auto c = LaneOf(*window, "c");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(b->Finished());
    EXPECT_TRUE(OnFinish(*b)) << "already finished: on the finish from the start";
    EXPECT_TRUE(b->Badge(1)->ActiveSelf());
    ASSERT_NE(b->Reward(), nullptr);
    EXPECT_FALSE(b->Reward()->GetGameObject()->ActiveSelf()) << "its chest hidden";
    EXPECT_TRUE(a->Finishing());
    EXPECT_EQ(c->ActualScore(), 10) << "capped at the target";
    EXPECT_FALSE(OnFinish(*a));
    ASSERT_NE(a->Reward(), nullptr);
    EXPECT_TRUE(a->Reward()->GetGameObject()->ActiveSelf());
    const auto chimes = [&] {
        return std::count(sounds->played.begin(), sounds->played.end(),
                          std::string(SprintsTemplates::FinishSound));
    };
    // The pause, the short climb and most of the chest's wait.
    loop.StepSeconds(0.5 + 1.2);
    EXPECT_FALSE(OnFinish(*a));
    EXPECT_FALSE(a->Badge(2)->ActiveSelf());
    EXPECT_EQ(chimes(), 0);
    loop.StepSeconds(0.3 + 0.75);
    EXPECT_TRUE(OnFinish(*a));
    EXPECT_TRUE(a->Badge(2)->ActiveSelf());
    EXPECT_TRUE(c->Badge(3)->ActiveSelf());
    EXPECT_EQ(chimes(), 3) << "each lane with a place lands with the chime, the one landed before too";
    ASSERT_TRUE(loop.StepUntil([&] { return window->RacePlayed(); }, std::chrono::seconds(10)));
    EXPECT_EQ(race->VisualScore().at("c"), 30) << "kept in full";
    EXPECT_EQ(race->VisualScore().at("a"), 10);
}

// Rivals beyond the lanes, a user who came after the lanes were dealt and a place beyond the
// badges are left out, one warning each.
TEST_F(SprintsRaceWindowTest, WhatTheLanesCannotShowIsLeftOutWithAWarningEach) {
    auto model =
        Racing(Config(10, 3), {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"me", 0}});
    ASSERT_FALSE(model->UpdateLeaderboard());
    const auto lanes = model->Race()->Opponents();
    model->Leaderboard()->Users["late"] = Game::Leaderboards::User{"late", "", ""};
    model->Race()->AddFinished(lanes[0], 6);
    model->Race()->AddFinished(lanes[1], 7);
    auto window = Open(model);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(loop.StepUntil([&] { return window->RacePlayed(); }, std::chrono::seconds(20)));
    EXPECT_EQ(log.Count(" has no lane!"), 3) << "two rivals beyond the lanes and the late one";
    EXPECT_EQ(log.Count("place 6 has no badge!"), 1);
    EXPECT_EQ(log.Count("place 7 has no badge!"), 1);
}

// Play starts a level only while the race runs; a level that does not start closes the window.
TEST_F(SprintsRaceWindowTest, PlayStartsALevelOnlyWhileTheRaceRuns) {
    auto model = Racing(Config(10, 3), {{"a", 0}, {"me", 0}});
    auto window = Open(model);
    ASSERT_NE(window, nullptr);
    window->OnPlayClick();
    EXPECT_EQ(runner->plays, 1);
    EXPECT_NE(Shown<SprintsMainScreen>(), nullptr);
    runner->starts = false;
    window->OnPlayClick();
    EXPECT_EQ(runner->plays, 2);
    EXPECT_TRUE(loop.StepUntil([&] { return Shown<SprintsMainScreen>() == nullptr; }));
    Score(*model, "me", 10);
    ASSERT_TRUE(model->UpdateLeaderboard());
    window = Open(model);
    ASSERT_NE(window, nullptr);
    window->OnPlayClick();
    EXPECT_EQ(runner->plays, 2) << "the race is over";
}

// Under the dummy video driver with the software renderer: the race mid-way, a rival landed on
// the finish with its badge, the player's boat on its way with a chest above its lane.
TEST_F(SprintsRaceWindowTest, TheWindowDrawsTheLanesTheBoatsAndAChest) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    auto model = Racing(Config(10, 3), {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"me", 5}});
    ASSERT_FALSE(model->UpdateLeaderboard());
    Score(*model, "a", 10);
    ASSERT_FALSE(model->UpdateLeaderboard());
    for (const auto& id : {"a", "b", "c", "d"})
        model->Race()->SetVisualScore(id, id == std::string("a") ? 10 : 0);
    model->Race()->SetVisualScore(model->PlayerID(), 5);
    auto lifecycle = model->Show();
    ASSERT_TRUE(lifecycle);
    ASSERT_TRUE(FinishOn(*host, lifecycle->ShowCompletion()));
    auto window = Shown<SprintsMainScreen>();
    ASSERT_NE(window, nullptr);
    Engine::Runtime::StepUntil([&] { return window->RacePlayed(); }, [&] { host->Step(); });
    for (int i = 0; i < 30; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "sprints-race-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    using Engine::Render::Rgba8;
    using Engine::Testing::Near;
    // 540 x 960, half the reference: the band 0..165 down; the lanes 88 wide with 10 between,
    // from x 25; their feet at y 720 and tops at 280.
    EXPECT_TRUE(Near(shot.At(270, 40), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    auto centre = [&](const SprintsParticipantProgressView& lane) {
        const auto corners = lane.Boat()->WorldCorners();
        return std::pair<int, int>{static_cast<int>((corners[0].x + corners[2].x) / 2.f),
                                   960 - static_cast<int>((corners[0].y + corners[2].y) / 2.f)};
    };
    const auto player = centre(*window->Parts().playerProgressView);
    EXPECT_TRUE(Near(shot.At(player.first, player.second - 30), Rgba8::FromHex("#FFD23F")))
        << "the player's boat";
    auto landed = LaneOf(*window, "a");
    ASSERT_NE(landed, nullptr);
    const auto rival = centre(*landed);
    EXPECT_LT(rival.second, player.second) << "the finished rival above the player";
    EXPECT_TRUE(Near(shot.At(rival.first - 18, rival.second), Rgba8::FromHex("#FFC83D")))
        << "its first place badge";
    ASSERT_NE(window->Parts().playerProgressView->Reward(), nullptr);
    const auto chest = window->Parts().playerProgressView->Reward()->GetRectTransform()->WorldCorners();
    EXPECT_TRUE(Near(shot.At(static_cast<int>((chest[0].x + chest[2].x) / 2.f),
                             960 - static_cast<int>((chest[0].y + chest[2].y) / 2.f) + 15),
                     Rgba8::FromHex("#FFC83D")))
        << "the chest above the player's lane";
}

}  // namespace
}  // namespace SprintsUITesting
