#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"

#include <exception>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Log/Log.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"

namespace Game::CoreKernel::FeatureUnlock {

std::shared_ptr<FeatureUnlockSettings> FeatureUnlockSettings::FromJson(std::string_view text) {
    FeatureUnlockInstaller::RegisterTypes();
    return std::make_shared<FeatureUnlockSettings>(
        Core::Json::Json::Deserialize<FeatureUnlockSettings>(text));
}

std::shared_ptr<FeatureUnlockSettings> FeatureUnlockSettings::FromAsset(std::string_view address) {
    Engine::Assets::ResourceLocation location;
    if (!Engine::Assets::AssetSystem::Instance().Locate(std::string(address), "config", location)) {
        Engine::Log::Warning(fmt::format("[FeatureUnlock] No settings asset '{}'", address));
        return std::make_shared<FeatureUnlockSettings>();
    }
    std::ifstream file(location.internalId, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        Engine::Log::Error(fmt::format("[FeatureUnlock] Unable to read settings '{}'", location.internalId));
        return std::make_shared<FeatureUnlockSettings>();
    }
    try {
        return FromJson(text.str());
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("[FeatureUnlock] Unable to read settings '{}': {}", address, error.what()));
        return std::make_shared<FeatureUnlockSettings>();
    }
}

}  // namespace Game::CoreKernel::FeatureUnlock
