/*
 * Plays one level of the composed game on autopilot and checks the analytics event that a booster
 * sends when it is picked up. The test wins its way forward through the progression manager,
 * enters the level that comes next and waits until a new, started gameplay manager has replaced
 * the old one. Only then does it attach the event log and let the autopilot steer until the
 * activation appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Apps/LevelSession/LevelAutopilot.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::Level;

const Core::Interface::Items::ItemReference Slowdown("95f0f35d3b7f24ab4aa9a4e436d94bfd");

// Returns the first parameter of that name. A missing one reads as empty text, so the caller's
// comparison reports it like a wrong value.
std::string Text(const Core::Analytics::Testing::LoggedEvent& event, const std::string& name) {
    for (const auto& parameter : event.parameters)
        if (parameter.name == name) return parameter.value;
    return {};
}

// The ninth shipped level's speed-up booster, picked up by the piece in the game's own level
// state: its activation reaches the analytics service with the level and the booster's name.
TEST(BoosterAnalyticsTest, APickedUpBoosterSendsItsActivation) {
    Apps::Game::Composition::Testing::ComposedGame composed("booster-analytics");
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }));

    auto& project = *game->Project();
    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    // Counted from the first level, eight wins make level 9 the next one, hence "Levels/Level_9"
    // below.
    for (int won = 0; won < 8; ++won) progression->LevelWin(false);
    // The slow-down opens at this level; unlocked, its unlock window does not hold the start.
    project.Resolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>()->Unlock(*Slowdown.Guid());
    // Held weakly, so the test doesn't keep the old level's manager alive. Once it is gone, lock()
    // gives null and a non-null current level passes as new.
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> left = Level(*game);
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    ASSERT_TRUE(loop.StepUntil([&] {
        auto current = Level(*game);
        return !game->InTransition() && current && current != left.lock() && current->IsStarted();
    }));

    Core::Analytics::Testing::LoggedEvents logged(project.Resolve<Core::Analytics::QAN>());
    ::Game::Quillon::LevelAutopilot pilot;
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            // Steering is skipped on frames without a state container.
            if (auto scene = game->StateContainer()) pilot.Steer(*scene);
            return !logged.EventsNamed("bonus_activate").empty();
        },
        Apps::Game::Composition::Testing::PlayTimeout))
        << "the piece never picked the booster up";
    const auto event = logged.EventsNamed("bonus_activate").front();
    EXPECT_EQ(Text(event, "bonus_name"), "BonusSpeedUp");
    EXPECT_EQ(Text(event, "layout"), "Levels/Level_9");

    progression.reset();
}

}  // namespace
