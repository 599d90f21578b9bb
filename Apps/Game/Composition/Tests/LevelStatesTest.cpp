// The small views of the shipped game around a level: the level's background on the gameplay
// camera, its difficulty and its bot-kind goals' bars on the level HUD, and the next level's
// warning on the home screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/Goals/CountingGoalController.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/UI/Hud/BarGoalProgressView.h"
#include "Game/Quillon/View/Board/BackgroundView.h"
#include "Game/Quillon/View/Board/LevelBackground.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using Apps::Game::Composition::Testing::OpenWindow;
using Game::Quillon::BackgroundType;

bool SameColor(Engine::Scene::Color a, Engine::Scene::Color b) {
    auto near = [](float x, float y) { return x - y < 1e-3f && y - x < 1e-3f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Counts `wins` more levels as won and plays the group's next level, closing what its start
// shows first; false when it does not start.
bool PlayNext(ComposedGame& composed, int wins) {
    auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int i = 0; i < wins; ++i) progression->LevelWin(false);
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> before = Level(*composed.game);
    Apps::Game::Composition::Testing::EnterLevel(*composed.game, progression->GroupLevelID());
    return composed.loop.StepUntil([&] {
        if (auto unlock = OpenWindow<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>())
            unlock->OnCloseClick();
        for (auto& screen :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (screen->Shown()) screen->Take();
        auto now = Level(*composed.game);
        return !composed.game->InTransition() && now && now != before.lock() && now->IsStarted();
    });
}

bool FirstLevelStarted(ComposedGame& composed) {
    return composed.loop.StepUntil([&] {
        return composed.game->Started() && Level(*composed.game) && Level(*composed.game)->IsStarted();
    });
}

// The first two shipped levels are blue and yellow: each clears the frame in its own colour.
TEST(LevelStatesTest, TheGameplayCameraShowsEachLevelsBackground) {
    ComposedGame composed("level-background");
    ASSERT_TRUE(FirstLevelStarted(composed));
    for (auto [wins, type] : {std::pair{0, BackgroundType::Blue}, std::pair{1, BackgroundType::Yellow}}) {
        if (wins) ASSERT_TRUE(PlayNext(composed, wins));
        auto view = FirstOfType<::Game::Quillon::BackgroundView>();
        ASSERT_NE(view, nullptr) << "the gameplay camera carries the background";
        auto camera = view->Owner().GetComponent<Engine::Render::Camera>();
        auto states = view->Owner().GetComponent<Core::UI::StateViewContainer>();
        ASSERT_TRUE(camera && states);
        EXPECT_EQ(states->State(), ::Game::Quillon::BackgroundTypeName(type));
        EXPECT_TRUE(SameColor(camera->BackgroundColor(),
                              Engine::Render::ColorFromHex(::Game::Quillon::LevelBackgroundColor(type))))
            << ::Game::Quillon::BackgroundTypeName(type);
    }
}

// The first level is a normal one, the fifth a hard one: the HUD's level pill says which.
TEST(LevelStatesTest, TheLevelHUDShowsTheLevelsDifficulty) {
    ComposedGame composed("level-difficulty");
    ASSERT_TRUE(FirstLevelStarted(composed));
    for (auto [wins, state, colour] :
         {std::tuple{0, "Normal", "#1E1F4ACC"}, std::tuple{4, "Hard", "#FF4D6D"}}) {
        if (wins) ASSERT_TRUE(PlayNext(composed, wins));
        auto hud = LevelHUD(*composed.game);
        ASSERT_NE(hud, nullptr);
        auto pill = hud->Owner().FindChild("TopBar/Level");
        ASSERT_NE(pill, nullptr);
        auto states = pill->GetComponent<Core::UI::StateViewContainer>();
        ASSERT_NE(states, nullptr) << "the level pill follows the difficulty";
        EXPECT_EQ(states->State(), state);
        EXPECT_TRUE(SameColor(pill->GetComponent<Engine::UI::Image>()->GetColor(),
                              Engine::Render::ColorFromHex(colour)))
            << state;
    }
}

// The fifth level's competitor goal (one to catch) shows on the HUD as "0/1" over an empty bar;
// the catch flies to that view, which then reads "1/1" over a full bar.
TEST(LevelStatesTest, ABotKindGoalShowsOnTheHUDAsACountOverABar) {
    ComposedGame composed("level-goal-bar");
    ASSERT_TRUE(FirstLevelStarted(composed));
    ASSERT_TRUE(PlayNext(composed, 4));
    using Goal = ::Game::Quillon::CompetitorBotGoal;
    std::shared_ptr<::Game::Quillon::CountingGoalController<Goal>> goal;
    for (const auto& controller :
         composed.game->StateContainer()->Resolve<::Game::Quillon::GoalsManager>()->Controllers())
        if (auto found = std::dynamic_pointer_cast<::Game::Quillon::CountingGoalController<Goal>>(controller))
            goal = found;
    ASSERT_NE(goal, nullptr);
    std::shared_ptr<::Game::Quillon::BarGoalProgressView> view;
    for (auto& each :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Quillon::BarGoalProgressView>())
        if (each->Model() == goal) view = each;
    ASSERT_NE(view, nullptr) << "the HUD shows the goal with a bar";
    auto hud = LevelHUD(*composed.game);
    ASSERT_TRUE(hud && view->GetTransform()->IsChildOf(*hud->GetTransform()));
    auto anchor = Core::UI::AnchorManager::GetAnchor("CompetitorBotGoal");
    ASSERT_TRUE(anchor && anchor->IsChildOf(*view->GetTransform())) << "its flights land on the bar's view";
    auto text = view->Owner().FindChild("Progress")->GetComponent<Engine::UI::Text>();
    auto bar = view->Owner().GetComponentInChildren<Core::UI::ProgressBar>();
    ASSERT_TRUE(text && bar);
    EXPECT_EQ(text->GetText(), "0/1");
    EXPECT_FLOAT_EQ(bar->Value(), 0.f);

    goal->Increment(1, {0, 0});
    ASSERT_TRUE(composed.loop.StepUntil([&] { return bar->Value() >= 1.f; }))
        << "the bar never filled; it reads " << text->GetText();
    EXPECT_EQ(text->GetText(), "1/1");
}

// Home after the third win and after the fourth: only a hard next level raises the ribbon on
// the play button.
TEST(LevelStatesTest, TheHomeScreenWarnsOfAHardNextLevel) {
    ComposedGame composed("home-next-level");
    ASSERT_TRUE(FirstLevelStarted(composed));
    auto& project = *composed.game->Project();
    auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
    for (auto [wins, state] : {std::pair{3, "Positive"}, std::pair{1, "HardLevel"}}) {
        for (int i = 0; i < wins; ++i) progression->LevelWin(false);
        project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
        ASSERT_TRUE(composed.loop.StepUntil([&] {
            auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
                project.Resolve<Core::Interface::GameState::IHUDManager>());
            return composed.game->StateName() == "MetaState" && !composed.game->InTransition() && huds &&
                   std::dynamic_pointer_cast<::Game::Meta::MetaHUD>(huds->Current());
        }));
        auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
            project.Resolve<Core::Interface::GameState::IHUDManager>());
        auto ribbon = huds->Current()->Owner().FindChild("PlayButton/NextLevelState");
        ASSERT_NE(ribbon, nullptr) << state;
        EXPECT_EQ(ribbon->GetComponent<Core::UI::StateViewContainer>()->State(), state);
        auto badge = ribbon->FindChild("HardLevel");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->ActiveSelf(), std::string(state) == "HardLevel") << state;
        if (std::string(state) == "Positive") {
            // Back into a level, so that the next home entry loads its state afresh.
            Apps::Game::Composition::Testing::EnterLevel(*composed.game, progression->GroupLevelID());
            ASSERT_TRUE(composed.loop.StepUntil(
                [&] { return !composed.game->InTransition() && Level(*composed.game); }));
        }
    }
}

}  // namespace
