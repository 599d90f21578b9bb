#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Interface/Levels/ILevelVersionProvider.h"
#include "Game/Interface/Levels/LevelConfigVersion.h"
#include "Game/Levels/LevelConfigMigrator.h"

namespace Game::Levels {

// Lifts level documents to a format version through the chain of migration steps. The
// steps and the version providers are a closed list that the puzzle hands over (every step
// the build knows); documents are outside input and name no step.
class LevelConfigMigrationManager {
public:
    using Migrator = std::shared_ptr<const LevelConfigMigrator>;
    using VersionProvider = std::shared_ptr<const Game::Interface::Levels::ILevelVersionProvider>;

    LevelConfigMigrationManager(std::vector<Migrator> migrators,
                                const std::vector<VersionProvider>& versionProviders);

    // Ordered by To; steps with the same To keep the given order.
    const std::vector<Migrator>& Migrators() const { return _migrators; }
    // The first provider's version; throws LevelConfigMigrationException "No
    // ILevelVersionProvider implementation found" without one.
    Game::Interface::Levels::LevelConfigVersion DefaultVersion() const;

    // The document at the target (DefaultVersion when none): the text unchanged when it is
    // at the target already, else the migrated document as indented text. Throws
    // LevelConfigMigrationException for a document newer than the target ("Target level
    // version {0} is lower than current level version {1}") and for one whose chain stops
    // short of it ("No level migration from {0} to {1}": the version reached, the target).
    // A document without "Version" comes back re-formatted, unchanged.
    std::string Migrate(
        std::string_view levelConfigJson,
        std::optional<Game::Interface::Levels::LevelConfigVersion> targetVersion = std::nullopt) const;

    // The document's "Version"; none when the key is missing. A "Version" that is not a
    // whole number in the int range throws LevelConfigMigrationException.
    static std::optional<Game::Interface::Levels::LevelConfigVersion> ParseLevelVersion(
        const nlohmann::ordered_json& document);

private:
    std::vector<Migrator> _migrators;
    std::optional<Game::Interface::Levels::LevelConfigVersion> _defaultVersion;
};

}  // namespace Game::Levels
