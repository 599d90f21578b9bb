/*
 * Carries the chosen level from the resource loader to the readers of the state's context. The
 * params, level data and id are moved in at construction and have no setters. The params and the
 * level data stay shared objects, and the level is exposed only through its interface type.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/GameState/IStateContextData.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Levels/ILevelData.h"

namespace Game::Quillon {

// What the level-play state's resource loader stores for the level to be played.
class QuillonCoreContextData final : public Core::Interface::GameState::IStateContextData {
public:
    QuillonCoreContextData(std::shared_ptr<const Game::Interface::GameFlow::GameParams> gameParams,
                           std::shared_ptr<Game::Interface::Levels::ILevelData> levelData,
                           std::string levelId)
        : _gameParams(std::move(gameParams)),
          _levelData(std::move(levelData)),
          _levelId(std::move(levelId)) {}

    // This accessor has the same name as the type, so inside the class the type is written with
    // its full namespace.
    const std::shared_ptr<const Game::Interface::GameFlow::GameParams>& GameParams() const {
        return _gameParams;
    }
    // Null when no level could be found.
    const std::shared_ptr<Game::Interface::Levels::ILevelData>& LevelData() const { return _levelData; }
    // Empty when the loader knew neither an asset address nor an editor id.
    const std::string& LevelId() const { return _levelId; }
    // Null params are allowed and give an empty source.
    std::string Source() const { return _gameParams ? _gameParams->Source : std::string(); }

private:
    std::shared_ptr<const Game::Interface::GameFlow::GameParams> _gameParams;
    std::shared_ptr<Game::Interface::Levels::ILevelData> _levelData;
    std::string _levelId;
};

}  // namespace Game::Quillon
