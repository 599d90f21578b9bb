#include "Game/Quillon/LevelConfig.h"

#include <stdexcept>
#include <typeinfo>

#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/LevelConfigMigrationManager.h"
#include "Game/Quillon/QuillonJsonTypes.h"

namespace Game::Quillon {

LevelConfig LevelConfig::Read(std::string_view text) {
    QuillonJsonTypes::Register();
    const std::string current = LevelConfigMigrationManager::Migrate(text);
    LevelConfig config;
    Core::Json::Json::PopulateObject(current, config);
    // A rule object of no registered class reads as the bare interface, which would count
    // as an early-win rule: such a document cannot be played as it was written.
    const auto rule = config.Data ? config.Data->CustomWinRule : nullptr;
    if (rule && Core::Json::JsonPolymorphBuilder::GetTarget(typeid(*rule)).empty())
        throw std::invalid_argument("[LevelConfig] \"EarlyWinRule\" names no early-win rule");
    return config;
}

std::string LevelConfig::Write() const {
    QuillonJsonTypes::Register();
    return Core::Json::Json::Serialize(*this);
}

}  // namespace Game::Quillon
