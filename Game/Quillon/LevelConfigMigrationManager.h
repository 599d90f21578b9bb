#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Interface/Quillon/LevelConfigVersion.h"
#include "Game/Quillon/LevelConfigMigrator.h"

namespace Game::Quillon {

// Lifts level documents to a format version through the chain of migration steps. The
// steps are a closed list kept here (every step the build knows), ordered by their To
// version; documents are outside input and name no step.
class LevelConfigMigrationManager {
public:
    LevelConfigMigrationManager() = delete;

    static const std::vector<std::shared_ptr<const LevelConfigMigrator>>& Migrators();
    static Game::Interface::Quillon::LevelConfigVersion DefaultVersion();

    // The document at the target (DefaultVersion when none): the text unchanged when it is
    // at the target already, else the migrated document as indented text. A document
    // newer than the target throws LevelConfigMigrationException "Target level version {0}
    // is lower than current level version {1}". A document without "Version" comes back
    // re-formatted; a chain that stops short returns the last version reached.
    static std::string Migrate(
        std::string_view levelConfigJson,
        std::optional<Game::Interface::Quillon::LevelConfigVersion> targetVersion = std::nullopt);

    // The document's "Version"; none when the key is missing. A "Version" that is not a
    // whole number in the int range throws LevelConfigMigrationException.
    static std::optional<Game::Interface::Quillon::LevelConfigVersion> ParseLevelVersion(
        const nlohmann::ordered_json& document);
};

}  // namespace Game::Quillon
