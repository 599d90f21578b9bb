/*
 * Plays a real level on autopilot until a cherry is collected, then follows the flying item to the
 * goal's view in the HUD. Two counts are compared: the goal's own counter, which rises on
 * collection, and the view's progress, which rises on landing. The game is first moved forward to
 * the level with the cherry goal, and the windows that appear on the way are dismissed. The flight
 * is judged by distance to the goal's anchor at its start and at its last visible position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/LevelSession/LevelAutopilot.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Scene/Transform.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoalController.h"
#include "Game/Quillon/UI/Hud/SimpleGoalProgressView.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayer.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::OpenWindow;

// The level that brings the cherries, with a cherry goal of five.
constexpr int CherryLevel = 11;

// Goes through the scene's goal views and picks the one whose goal is a cherry goal. A view with
// no model yet is skipped, and null means that no such view exists.
std::shared_ptr<::Game::Quillon::SimpleGoalProgressView> CherryView() {
    for (auto& view :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Quillon::SimpleGoalProgressView>())
        if (auto model = view->Model();
            model && std::dynamic_pointer_cast<::Game::Quillon::CherryGoal>(model->GetGoal()))
            return view;
    return nullptr;
}

// The first goal item in flight, if one flies.
std::shared_ptr<Engine::Scene::Transform> FlyingItem() {
    // Each missing link, be it the layer or its "Projectiles" child, gives null just as an empty
    // layer does. Inactive children are passed over because they are not in flight.
    auto layer = FirstOfType<::Game::Quillon::FlyUIAnimationsLayer>();
    auto container = layer ? layer->Owner().FindChild("Projectiles") : nullptr;
    if (!container) return nullptr;
    const auto& node = container->GetTransform();
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        auto child = node->GetChild(i);
        if (child->GetGameObject()->ActiveInHierarchy()) return child;
    }
    return nullptr;
}

// A collected cherry flies from its cell to the cherry goal's view in the level's HUD; the
// goal counts it at once, and its view when the item lands there.
TEST(GoalFlightTest, ACollectedCherryFliesToItsGoalViewWhichCountsItWhenItLands) {
    ComposedGame composed("goal-flight");
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }));
    // The global id is one less than the level's number, so the wins stop at id 10 for level 11.
    // Starting from id 0, that takes ten wins.
    auto progression = composed.Get<::Game::Interface::Progression::IProgressionManager>();
    while (progression->GlobalLevelID() + 1 < CherryLevel) progression->LevelWin(false);
    // Remembers the level being left without keeping it alive. The wait below needs it, because
    // the old level also counts as started and would otherwise be taken for the new one.
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> first = Level(*game);
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    ASSERT_TRUE(loop.StepUntil([&] {
        // Unlock windows and reward screens are dismissed on every check, as they may appear at
        // any point and hold up the start of the level.
        if (auto unlock = OpenWindow<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>())
            unlock->OnCloseClick();
        for (auto& screen :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (screen->Shown()) screen->Take();
        // If the old level is already gone, lock() gives null, and any level present then counts
        // as new.
        auto now = Level(*game);
        return !game->InTransition() && now && now != first.lock() && now->IsStarted();
    })) << "the cherry level did not start";
    auto scene = game->StateContainer();
    std::shared_ptr<::Game::Quillon::CherryGoalController> goal;
    for (const auto& controller : scene->Resolve<::Game::Quillon::GoalsManager>()->Controllers())
        if (auto cherry = std::dynamic_pointer_cast<::Game::Quillon::CherryGoalController>(controller))
            goal = cherry;
    ASSERT_NE(goal, nullptr);
    auto view = CherryView();
    ASSERT_NE(view, nullptr) << "the HUD shows the cherry goal";
    auto anchor = Core::UI::AnchorManager::GetAnchor("CherryGoal");
    ASSERT_NE(anchor, nullptr);
    EXPECT_TRUE(anchor->IsChildOf(*view->GetTransform())) << "the flights aim at the goal's own view";
    ASSERT_EQ(view->CurrentProgress(), 0);

    ::Game::Quillon::LevelAutopilot pilot;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // Steering is part of the condition, so the pilot acts again on each check until the
            // counter rises. The wait has its own longer limit because real play is needed.
            pilot.Steer(*scene);
            return goal->Counter() > 0;
        },
        Apps::Game::Composition::Testing::PlayTimeout))
        << "no cherry was collected";
    // The piece rolls on after the first cherry and may take another: the first one is followed.
    EXPECT_GE(goal->Counter(), 1);
    // One frame is stepped before looking for the item. It must still be in flight afterwards, so
    // that its start and the unchanged view can be seen.
    loop.Step();
    const auto flying = FlyingItem();
    ASSERT_NE(flying, nullptr) << "the cherry does not fly";
    const auto start = std::optional<Engine::Scene::Vec3>(flying->Position());
    EXPECT_EQ(view->CurrentProgress(), 0) << "the view counts before the item lands";

    std::optional<Engine::Scene::Vec3> last;
    ASSERT_TRUE(loop.StepUntil([&] {
        // The position is recorded only while the item is active, and before the progress is
        // checked. When the view counts, this therefore still holds the last place where the item
        // was seen flying.
        if (flying->GetGameObject()->ActiveInHierarchy()) last = flying->Position();
        return view->CurrentProgress() >= 1;
    })) << "the view never counted the cherry";
    ASSERT_TRUE(last.has_value());
    const auto target = anchor->Position();
    const auto away = [&](Engine::Scene::Vec3 p) { return std::hypot(p.x - target.x, p.y - target.y); };
    // The limit scales with the length of the flight: an item that starts 500 units from the
    // anchor must be last seen less than 50 units away. Depth is left out, as only x and y enter
    // the distance.
    EXPECT_LT(away(*last), 0.1f * away(*start)) << "the item ended its flight away from the goal's view";
}

}  // namespace
