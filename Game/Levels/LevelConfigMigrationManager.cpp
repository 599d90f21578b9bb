/*
 * Brings a level's JSON text to a wanted version by running migration steps in sequence. The
 * constructor orders the steps and picks the default version; Migrate reads the document's
 * version, plans a chain of steps and applies them once the chain is known to reach the target.
 * Failures to plan are thrown as LevelConfigMigrationException.
 */
#include "Game/Levels/LevelConfigMigrationManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Game/Levels/LevelConfigMigrationException.h"

namespace Game::Levels {

using Game::Interface::Levels::LevelConfigVersion;

LevelConfigMigrationManager::LevelConfigMigrationManager(std::vector<Migrator> migrators,
                                                         const std::vector<VersionProvider>& versionProviders)
    : _migrators(std::move(migrators)) {
    // Null entries must go before the sort, whose comparison dereferences both sides.
    std::erase(_migrators, nullptr);
    // Ascending target versions let Migrate build its chain in one forward pass; steps with equal
    // targets keep their given order.
    std::stable_sort(_migrators.begin(), _migrators.end(),
                     [](const Migrator& a, const Migrator& b) { return a->To() < b->To(); });
    for (const VersionProvider& provider : versionProviders) {
        if (!provider) continue;
        // The first provider that is not null wins. With none the default stays empty, which
        // matters only when DefaultVersion is called.
        _defaultVersion = LevelConfigVersion(provider->CurrentVersion());
        break;
    }
}

LevelConfigVersion LevelConfigMigrationManager::DefaultVersion() const {
    if (!_defaultVersion)
        throw LevelConfigMigrationException("No ILevelVersionProvider implementation found");
    return *_defaultVersion;
}

std::optional<LevelConfigVersion> LevelConfigMigrationManager::ParseLevelVersion(
    const nlohmann::ordered_json& document) {
    // No object or no "Version" means an unknown version, not an error; a "Version" such as "2" in
    // quotes, 2.5 or one beyond int throws below.
    if (!document.is_object()) return std::nullopt;
    auto it = document.find("Version");
    if (it == document.end()) return std::nullopt;
    if (it->is_number_integer()) {
        // Large unsigned values are compared as unsigned, since reading them as int64 could turn
        // them negative and let them pass.
        const bool isUnsigned = it->is_number_unsigned();
        if (isUnsigned
                ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : (it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   it->get<std::int64_t>() <= std::numeric_limits<int>::max())) {
            return LevelConfigVersion(static_cast<int>(it->get<std::int64_t>()));
        }
    }
    throw LevelConfigMigrationException(fmt::format("Level version is not a whole number: {}", it->dump()));
}

std::string LevelConfigMigrationManager::Migrate(std::string_view levelConfigJson,
                                                 std::optional<LevelConfigVersion> targetVersion) const {
    // Only a call without a target needs a version provider.
    const LevelConfigVersion target = targetVersion ? *targetVersion : DefaultVersion();
    nlohmann::ordered_json document = Core::Json::Json::Deserialize(levelConfigJson);
    std::optional<LevelConfigVersion> current = ParseLevelVersion(document);
    // The text is returned as it came, without being reformatted.
    if (current == target) return std::string(levelConfigJson);
    if (current && *current > target) {
        throw LevelConfigMigrationException(
            fmt::format("Target level version {} is lower than current level version {}", target.ToString(),
                        current->ToString()));
    }
    std::vector<const LevelConfigMigrator*> chain;
    // With steps 1 to 2 and 2 to 3, a document at 1 and target 3 takes both. A step that jumps
    // past the target never equals it and ends in the exception. Without a version no step is
    // chosen and the document is only written out again.
    if (current) {
        for (const auto& step : _migrators) {
            if (*current == target) break;
            if (step->From() == *current) {
                chain.push_back(step.get());
                current = step->To();
            }
        }
        // A document left at a version the game cannot read would only fail later, and
        // further from the cause.
        if (*current != target) {
            throw LevelConfigMigrationException(
                fmt::format("No level migration from {} to {}", current->ToString(), target.ToString()));
        }
    }
    // Steps edit the document in place; its "Version" is not written here, so that is left to
    // them.
    for (const LevelConfigMigrator* step : chain) step->Migrate(document);
    return document.dump(2);
}

}  // namespace Game::Levels
