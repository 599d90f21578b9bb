#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Items/TransactionEvent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Tournaments/Leagues/Tests/LeaguesFixture.h"
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreenTemplates.h"
#include "Game/Tournaments/Leagues/UI/TooltipContentLeaguesUpdate.h"

// The win screen's league row and the body of the place tooltip, from their shipped templates,
// over a run on the service's stand-in (rivals at 140, 130 ... 10 on the league board).
namespace LeaguesTesting {
namespace {

class LeaguesPlaceholderViewTest : public LeaguesFixture {
protected:
    void SetUp() override {
        LeaguesFixture::SetUp();
        LeaguesScreenTemplates::Register();
    }
    void TearDown() override {
        for (auto& object : objects)
            if (Engine::Scene::IsAlive(object)) Engine::Scene::DestroyImmediate(object);
        objects.clear();
        LeaguesScreenTemplates::Unregister();
        LeaguesFixture::TearDown();
    }

    // The shipped row, listening on the dispatcher, initialised with that injection.
    std::shared_ptr<LeaguesPlaceholderView> Placeholder(std::shared_ptr<LeaguePlaceholderInjection> injection,
                                                        bool animated = true) {
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            LeaguesScreenTemplates::PlaceholderAddress);
        objects.push_back(object);
        if (!animated) Engine::Scene::DestroyImmediate(object->GetComponent<Engine::Animation::Animator>());
        auto view = object->GetComponent<LeaguesPlaceholderView>();
        Listen(view);
        auto initialized = view->Initialize(injection);
        EXPECT_TRUE(StepUntil([&] { return initialized.IsCompleted(); }));
        EXPECT_TRUE(initialized.IsCompletedSuccessfully());
        return view;
    }
    std::shared_ptr<LeaguePlaceholderInjection> Active(const std::shared_ptr<LeaguesModel>& model) {
        std::shared_ptr<LeaguePlaceholderInjection> injection;
        EXPECT_TRUE(manager->TryGetPlaceholderInjection(injection));
        EXPECT_EQ(injection ? injection->Leagues : nullptr, model);
        return injection;
    }
    void Transaction() {
        Core::Items::TransactionEvent event(Core::Items::TransactionEvent::COMPLETE, nullptr);
        dispatcher->Dispatch(event);
    }
    static std::pair<int, int> Shown(const LeaguesPlaceholderView& view) {
        auto row = view.Row();
        return row ? std::pair{row->ShownPlace(), row->ShownScore()} : std::pair{-1, -1};
    }
    static bool Playing(const LeaguesPlaceholderView& view) {
        auto animator = view.GetGameObject()->GetComponent<Engine::Animation::Animator>();
        if (!animator) return false;
        animator->Update(0.f);
        return animator->GetCurrentAnimatorStateInfo(0).IsName(LeaguesPlaceholderView::ActiveState);
    }
    void StepSeconds(float seconds) {
        for (int frames = static_cast<int>(seconds * 60.f); frames > 0; --frames) loop.Step(1.f / 60.f);
    }

    std::vector<std::shared_ptr<Engine::Scene::GameObject>> objects;
};

// The row shows the player's nickname, place and score; a completed transaction plays the
// change animation and only a second later redraws the row with the figures of that moment.
TEST_F(LeaguesPlaceholderViewTest, ATransactionPlaysTheChangeAndRedrawsTheRowASecondLater) {
    auto model = Running();
    model->SetScore(55, std::nullopt, std::nullopt);
    auto view = Placeholder(Active(model));
    EXPECT_EQ(Shown(*view), (std::pair{10, 55})) << "after the rivals at 140 ... 60";
    auto nickname = view->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true);
    EXPECT_TRUE(std::any_of(nickname.begin(), nickname.end(), [](auto& t) { return t->GetText() == "Me"; }));

    model->SetScore(135, std::nullopt, std::nullopt);
    Transaction();
    loop.Step(1.f / 60.f);
    EXPECT_TRUE(Playing(*view));
    StepSeconds(0.9f);
    EXPECT_EQ(Shown(*view), (std::pair{10, 55})) << "not before the wait";
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(*view), (std::pair{2, 135}));

    // One that leaves the score as it is still plays and redraws.
    Transaction();
    loop.Step(1.f / 60.f);
    EXPECT_TRUE(Playing(*view));
    StepSeconds(1.1f);
    EXPECT_EQ(Shown(*view), (std::pair{2, 135}));
}

// Without an animator the row is redrawn at once; two runs within the wait each redraw with
// the figures at their own end.
TEST_F(LeaguesPlaceholderViewTest, WithoutAnAnimatorAtOnceAndOverlappingRunsEachTakeTheirOwnEnd) {
    auto model = Running();
    auto still = Placeholder(Active(model), false);
    model->SetScore(135, std::nullopt, std::nullopt);
    Transaction();
    EXPECT_EQ(Shown(*still), (std::pair{2, 135}));

    auto animated = Placeholder(Active(model));
    model->SetScore(95, std::nullopt, std::nullopt);
    Transaction();
    StepSeconds(0.5f);
    Transaction();
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(*animated), (std::pair{6, 95})) << "the first run has ended";
    model->SetScore(145, std::nullopt, std::nullopt);
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(*animated), (std::pair{1, 145}))
        << "the second, not merged into the first, with its own end";
}

// A run without a leaderboard model shows place 0 and score 0.
TEST_F(LeaguesPlaceholderViewTest, WithoutALeaderboardTheRowShowsZeroes) {
    auto model = Make();
    auto injection = std::make_shared<LeaguePlaceholderInjection>(
        model, "Me", "", "", Core::Common::AssetKey(std::string("x")), "c");
    auto view = Placeholder(injection);
    EXPECT_EQ(Shown(*view), (std::pair{0, 0}));
}

// The module is the only owner of its row: destroying it while a run waits ends that run
// without touching the row or logging a failure; a later transaction starts nothing.
TEST_F(LeaguesPlaceholderViewTest, DestroyedWhileWaitingTheRunEndsQuietly) {
    auto model = Running();
    auto view = Placeholder(Active(model));
    auto row = view->Row();
    const auto before = Shown(*view);
    model->SetScore(135, std::nullopt, std::nullopt);
    Transaction();
    StepSeconds(0.3f);
    Engine::Scene::Destroy(view->GetGameObject());
    view.reset();
    objects.clear();
    StepSeconds(1.f);
    Transaction();
    StepSeconds(1.2f);
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    EXPECT_EQ((std::pair{row->ShownPlace(), row->ShownScore()}), before);
}

// The tooltip's body shows the new place as plain digits.
TEST_F(LeaguesPlaceholderViewTest, TheTooltipShowsThePlaceAsPlainDigits) {
    for (const int place : {12, 1234}) {
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            TooltipContentLeaguesUpdateInjection::DefaultKey);
        objects.push_back(object);
        auto content = object->GetComponent<TooltipContentLeaguesUpdate>();
        auto done = content->Initialize(std::make_shared<TooltipContentLeaguesUpdateInjection>(place));
        EXPECT_TRUE(done.IsCompletedSuccessfully());
        std::string digits;
        for (auto& text : object->GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->Owner().Name() == "Place") digits = text->GetText();
        EXPECT_EQ(digits, std::to_string(place)) << "no grouping";
    }
}

}  // namespace
}  // namespace LeaguesTesting
