// Level texts as the game reads them from files, the level server and the editor: the
// migration to the current version, then the level file read into registered classes only,
// then the validation that refuses unplayable boards.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Json/Json.h"
#include "Game/Quillon/LevelConfig.h"
#include "Game/Quillon/LevelConfigMigrationManager.h"
#include "Game/Quillon/QuillonJsonTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Game::Quillon::LevelConfig;

LevelConfig Read(std::string_view text) {
    const std::string migrated = Game::Quillon::LevelConfigMigrationManager::Migrate(text);
    auto config = Core::Json::Json::Deserialize<LevelConfig>(migrated);
    if (config.Data) config.Data->Validate("fuzz");
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    Game::Quillon::QuillonJsonTypes::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::CheckRoundTrip(Fuzz::AsText(data, size), Read,
                         [](const LevelConfig& config) { return Core::Json::Json::Serialize(config); });
    return 0;
}
