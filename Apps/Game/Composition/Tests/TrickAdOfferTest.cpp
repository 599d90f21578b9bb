/*
 * Credits wins straight to the progression of a composed game, enters the level they lead to and
 * follows its trick button until the button offers the booster for an ad. The services come from
 * the project container, while the button is looked up in the scene below the level's HUD. The
 * order matters: the wins and the unlock come before the level is entered, so the panel is built
 * for a player who already has both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Core/CoreHUD.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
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
using State = ::Game::CoreKernel::Tricks::TrickButton::StateEnum;

const Core::Interface::Items::ItemReference Slowdown("95f0f35d3b7f24ab4aa9a4e436d94bfd");

// A player past the slow-down's unlock level (9, also the level from which its rewarded ad
// shows) who holds no slow-down: once the game's ad stand-in has an ad ready, the level's
// boosters panel offers the booster for an ad.
TEST(TrickAdOfferTest, AnUnheldBoosterIsOfferedForAReadyAdInTheLevel) {
    Apps::Game::Composition::Testing::ComposedGame composed("trick-ad-offer");
    auto& loop = composed.loop;
    auto& game = composed.game;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }));

    auto& project = *game->Project();
    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    // GlobalLevelID counts from zero: eight wins bring it to 8, which is level 9 to the player.
    for (int won = 0; won < 8; ++won) progression->LevelWin(false);
    ASSERT_EQ(progression->GlobalLevelID() + 1, 9);
    // The wins above are credited without playing any level, so the unlock is given by hand as
    // well.
    project.Resolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>()->Unlock(*Slowdown.Guid());
    EXPECT_EQ(
        project.Resolve<Core::Items::ItemManager>()->Get<Core::Items::ConsumablePack>(Slowdown)->Amount(), 0);
    // Remembers the level being left without keeping it alive. That level has already started, so
    // without the comparison below the wait could end on it, before the new one is there.
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> left = Level(*game);
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    ASSERT_TRUE(loop.StepUntil([&] {
        auto current = Level(*game);
        return !game->InTransition() && current && current != left.lock() && current->IsStarted();
    }));

    auto hud = LevelHUD(*game);
    ASSERT_NE(hud, nullptr);
    auto button = hud->Owner().GetComponentInChildren<::Game::CoreKernel::Tricks::TrickButton>();
    ASSERT_NE(button, nullptr);
    // Waited for over frames, since the state depends on an ad becoming ready. On a timeout the
    // message names the state the button stayed in.
    EXPECT_TRUE(loop.StepUntil([&] { return button->State() == State::AvailableForAd; }))
        << ::Game::CoreKernel::Tricks::TrickButton::StateName(button->State());
    EXPECT_EQ(button->Amount(), 0);

    button.reset();
    hud.reset();
}

}  // namespace
