/*
 * Builds the migration manager once, with the step from version 2 to 3 as its only migrator;
 * initialization of the local static is thread-safe.
 */
#include "Game/Quillon/Data/QuillonLevelFormat.h"

#include <memory>

#include "Game/Levels/LevelVersionProvider.h"
#include "Game/Quillon/Data/MigratorV2ToV3.h"

namespace Game::Quillon {

const Game::Levels::LevelConfigMigrationManager& QuillonLevelFormat::Migrations() {
    static const Game::Levels::LevelConfigMigrationManager manager(
        {std::make_shared<MigratorV2ToV3>()}, {std::make_shared<Game::Levels::LevelVersionProvider>()});
    return manager;
}

}  // namespace Game::Quillon
