/*
 * Finds a settings asset through the shared asset system and reads its whole file on the calling
 * thread, with an empty optional for a failed lookup or open.
 */
#include "Engine/Assets/ConfigText.h"

#include <fstream>
#include <sstream>

#include "Engine/Assets/AssetSystem.h"

namespace Engine::Assets {

std::optional<std::string> ReadConfigText(std::string_view address, std::string_view prefix,
                                          bool missingIsError) {
    ResourceLocation location;
    if (!AssetSystem::Instance().Locate(std::string(address), "config", location)) {
        const std::string message = fmt::format("{} No settings asset '{}'", prefix, address);
        if (missingIsError) {
            Engine::Log::Error(message);
        } else {
            Engine::Log::Warning(message);
        }
        return std::nullopt;
    }
    std::ifstream file(location.internalId, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // The test is on `file`, which a failed open marks as failed. An empty file only fails `text`,
    // so it gives an empty string, not an error.
    if (!file) {
        Engine::Log::Error(fmt::format("{} Unable to read settings '{}'", prefix, location.internalId));
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace Engine::Assets
