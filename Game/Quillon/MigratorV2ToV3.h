#pragma once

#include "Game/Quillon/LevelConfigMigrator.h"

namespace Game::Quillon {

// Version 3 made the early-win flag a custom rule object and withdrew the coin spawner.
class MigratorV2ToV3 final : public LevelConfigMigrator {
public:
    Game::Interface::Quillon::LevelConfigVersion From() const override {
        return Game::Interface::Quillon::LevelConfigVersion(2);
    }
    Game::Interface::Quillon::LevelConfigVersion To() const override {
        return Game::Interface::Quillon::LevelConfigVersion(3);
    }
    using LevelConfigMigrator::Migrate;
    void Migrate(nlohmann::ordered_json& document) const override;

protected:
    std::string_view Name() const override { return "MigratorV2ToV3"; }
};

}  // namespace Game::Quillon
