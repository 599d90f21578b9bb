#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Localization/FontSettings.h"
#include "Core/Localization/LocalizationConfig.h"
#include "Engine/Container/Installer.h"

namespace Core::Localization {

// The settings asset of localization: the font fallbacks and the catalogue, each bound as
// an instance when set and not bound yet.
//
//     {"FontSettings": {"Configs": [...]}, "LocalizationCatalog": {"Configs": [...]}}
class LocalizationSettingsInstaller : public Engine::Container::Installer {
public:
    LocalizationSettingsInstaller() = default;
    LocalizationSettingsInstaller(std::shared_ptr<FontSettings> fontSettings,
                                  std::shared_ptr<LocalizationCatalog> catalog)
        : _fontSettings(std::move(fontSettings)), _catalog(std::move(catalog)) {}

    // Reads the asset from its JSON text; a malformed document throws the JSON layer's error.
    static LocalizationSettingsInstaller FromJson(std::string_view text);
    // Reads the "config" asset at a catalog address at once (start-up); without the asset,
    // or with one that cannot be read, nothing is set and the reason is logged.
    static LocalizationSettingsInstaller FromAsset(const std::string& address);

    const std::shared_ptr<FontSettings>& GetFontSettings() const { return _fontSettings; }
    const std::shared_ptr<LocalizationCatalog>& GetCatalog() const { return _catalog; }

    void InstallBindings(Engine::Container::Container& container) override;

    template <class V>
    void Describe(V& v) {
        v("FontSettings", _fontSettings);
        v("LocalizationCatalog", _catalog);
    }

private:
    std::shared_ptr<FontSettings> _fontSettings;
    std::shared_ptr<LocalizationCatalog> _catalog;
};

}  // namespace Core::Localization
