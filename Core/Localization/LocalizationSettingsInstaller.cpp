/*
 * Builds the installer from JSON text or from a settings asset and puts what it holds into a
 * container. FromAsset hands the asset's text to FromJson, so both routes share one parser.
 */
#include "Core/Localization/LocalizationSettingsInstaller.h"

#include <fmt/format.h>

#include <exception>

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"

namespace Core::Localization {

LocalizationSettingsInstaller LocalizationSettingsInstaller::FromJson(std::string_view text) {
    return Core::Json::Json::Deserialize<LocalizationSettingsInstaller>(text);
}

LocalizationSettingsInstaller LocalizationSettingsInstaller::FromAsset(const std::string& address) {
    return Engine::Assets::ReadSettings(address, "[Localization]", false, LocalizationSettingsInstaller{},
                                        [](const std::string& text) { return FromJson(text); });
}

// A null member adds no binding, and a type that is already bound keeps its binding, so the order
// in which installers run matters.
void LocalizationSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    if (_fontSettings) container.Bind<FontSettings>().IfNotBound().FromInstance(_fontSettings);
    if (_catalog) container.Bind<LocalizationCatalog>().IfNotBound().FromInstance(_catalog);
}

}  // namespace Core::Localization
