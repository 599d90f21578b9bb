#pragma once

#include "Game/Levels/LevelConfigMigrator.h"

namespace Game::Quillon {

// Version 3 made the early-win flag a custom rule object and withdrew the coin spawner.
class MigratorV2ToV3 final : public Game::Levels::LevelConfigMigrator {
public:
    Game::Interface::Levels::LevelConfigVersion From() const override {
        return Game::Interface::Levels::LevelConfigVersion(2);
    }
    Game::Interface::Levels::LevelConfigVersion To() const override {
        return Game::Interface::Levels::LevelConfigVersion(3);
    }
    using Game::Levels::LevelConfigMigrator::Migrate;
    void Migrate(nlohmann::ordered_json& document) const override;

protected:
    std::string_view Name() const override { return "MigratorV2ToV3"; }
};

}  // namespace Game::Quillon
