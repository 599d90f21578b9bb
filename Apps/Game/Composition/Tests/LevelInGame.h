#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Core/CoreStateController.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace Apps::Game::Composition::Testing {

// A new player's empty data folder in the test's scratch folder, in use from here on.
inline void UseFreshDataFolder(const std::string& name) {
    const std::filesystem::path data = Engine::Testing::ScratchFolder() / name;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Engine::Device::DataFolder::SetPath(data);
}

// The level state's HUD; null outside it.
inline std::shared_ptr<::Game::LevelPlay::CoreHUD> LevelHUD(const GameComposition& game) {
    auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        game.Project()->Resolve<Core::Interface::GameState::IHUDManager>());
    return huds ? std::dynamic_pointer_cast<::Game::LevelPlay::CoreHUD>(huds->Current()) : nullptr;
}

// The current level's gameplay; null outside the level state.
inline std::shared_ptr<::Game::Quillon::QuillonGameplayManager> Level(const GameComposition& game) {
    auto scene = game.StateContainer();
    return scene ? scene->TryResolve<::Game::Quillon::QuillonGameplayManager>() : nullptr;
}

// The group level (from 0) the level-play state was entered with.
inline int PlayedLevelId(const GameComposition& game) {
    return game.StateContainer()
        ->Resolve<::Game::LevelPlay::CoreStateController>()
        ->Context()
        ->TypedParams()
        ->Params()
        ->LevelId;
}

// Enters the active group's level `groupLevel` (from 0) through the game's state gateway, as a
// win of the level before it would.
inline void EnterLevel(const GameComposition& game, int groupLevel) {
    auto progression = game.Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    game.Project()->Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterCore(
        std::make_shared<::Game::Interface::GameFlow::CoreStateParams>(
            std::make_shared<::Game::Interface::GameFlow::GameParams>(progression->ActiveGroupID(),
                                                                      groupLevel, "test")));
}

}  // namespace Apps::Game::Composition::Testing
