#include "Core/Localization/LocalizationSettingsInstaller.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <sstream>

#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"

namespace Core::Localization {

LocalizationSettingsInstaller LocalizationSettingsInstaller::FromJson(std::string_view text) {
    return Core::Json::Json::Deserialize<LocalizationSettingsInstaller>(text);
}

LocalizationSettingsInstaller LocalizationSettingsInstaller::FromAsset(const std::string& address) {
    Engine::Assets::ResourceLocation location;
    if (!Engine::Assets::AssetSystem::Instance().Locate(address, "config", location)) {
        Engine::Log::Warning(fmt::format("[Localization] No settings asset '{}'", address));
        return {};
    }
    std::ifstream file(location.internalId, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        Engine::Log::Error(fmt::format("[Localization] Unable to read settings '{}'", location.internalId));
        return {};
    }
    try {
        return FromJson(text.str());
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("[Localization] Unable to read settings '{}': {}", address, e.what()));
        return {};
    }
}

void LocalizationSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_fontSettings) container.Bind<FontSettings>().IfNotBound().FromInstance(_fontSettings);
    if (_catalog) container.Bind<LocalizationCatalog>().IfNotBound().FromInstance(_catalog);
}

}  // namespace Core::Localization
