/*
 * Lets a caller that holds text run the in-place step, and puts the step's name on each refusal.
 */
#include "Game/Levels/LevelConfigMigrator.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"

namespace Game::Levels {

std::string LevelConfigMigrator::Migrate(std::string_view json) const {
    nlohmann::ordered_json document = Core::Json::Json::Deserialize(json);
    // Overload resolution picks the step's virtual here, because the argument is a parsed
    // document.
    Migrate(document);
    return document.dump();
}

void LevelConfigMigrator::Fail(std::string_view message) const {
    throw std::invalid_argument("[" + std::string(Name()) + "] " + std::string(message));
}

}  // namespace Game::Levels
