/*
 * Lifts a level document to a target version by running migration steps on its parsed JSON.
 * Migrate compares the versions first, then collects the chain of steps, and only then changes the
 * document. The step list and the default version are built on first use and shared by later
 * calls.
 */
#include "Game/Quillon/LevelConfigMigrationManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Game/Quillon/LevelConfigMigrationException.h"
#include "Game/Quillon/LevelVersionProvider.h"
#include "Game/Quillon/MigratorV2ToV3.h"

namespace Game::Quillon {

using Game::Interface::Quillon::LevelConfigVersion;

const std::vector<std::shared_ptr<const LevelConfigMigrator>>& LevelConfigMigrationManager::Migrators() {
    static const std::vector<std::shared_ptr<const LevelConfigMigrator>> migrators = [] {
        std::vector<std::shared_ptr<const LevelConfigMigrator>> list{std::make_shared<MigratorV2ToV3>()};
        // The order matters because Migrate walks the list just once: a step that reaches a
        // version must come before the step that starts from it.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->To() < b->To(); });
        return list;
    }();
    return migrators;
}

LevelConfigVersion LevelConfigMigrationManager::DefaultVersion() {
    static const LevelConfigVersion version(LevelVersionProvider().CurrentVersion());
    return version;
}

std::optional<LevelConfigVersion> LevelConfigMigrationManager::ParseLevelVersion(
    const nlohmann::ordered_json& document) {
    if (!document.is_object()) return std::nullopt;
    auto it = document.find("Version");
    if (it == document.end()) return std::nullopt;
    // Signed and unsigned integers both pass here, while 3.0 or "3" falls through to the
    // exception.
    if (it->is_number_integer()) {
        const bool isUnsigned = it->is_number_unsigned();
        // Unsigned values are checked in their own type, since a number above the signed 64-bit
        // range would turn negative if read as signed and could slip past the limit.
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
                                                 std::optional<LevelConfigVersion> targetVersion) {
    const LevelConfigVersion target = targetVersion.value_or(DefaultVersion());
    nlohmann::ordered_json document = Core::Json::Json::Deserialize(levelConfigJson);
    std::optional<LevelConfigVersion> current = ParseLevelVersion(document);
    // A missing version never equals the target, so such a document goes on to the re-formatting
    // at the end.
    if (current == target) return std::string(levelConfigJson);
    if (current && *current > target) {
        throw LevelConfigMigrationException(
            fmt::format("Target level version {} is lower than current level version {}", target.Version(),
                        current->Version()));
    }
    std::vector<const LevelConfigMigrator*> chain;
    if (current) {
        // Each match moves the current version on. With a step from 2 to 3, a document at 2 and
        // target 3, the chain gets that one step and current becomes 3.
        for (const auto& step : Migrators()) {
            if (*current == target) break;
            if (step->From() == *current) {
                chain.push_back(step.get());
                current = step->To();
            }
        }
    }
    // Steps edit the same document in turn, each relying on the form the one before it left. The
    // raw pointers stay valid because the static list owns the steps.
    for (const LevelConfigMigrator* step : chain) step->Migrate(document);
    return document.dump(2);
}

}  // namespace Game::Quillon
