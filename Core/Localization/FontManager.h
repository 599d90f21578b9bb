#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Interface/Localization/Locale.h"
#include "Core/Localization/FontSettings.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Render/FontAsset.h"
#include "Engine/Tasks/Task.h"

namespace Core::Localization {

// Fills each main font's fallback font table with the fonts of the current locale. Fonts
// load through the asset catalog (kind "font") once and stay loaded. Main thread only.
class FontManager final : public Engine::Container::IInjectable,
                          public std::enable_shared_from_this<FontManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetSettings(std::shared_ptr<const FontSettings> settings) { _settings = std::move(settings); }
    const std::shared_ptr<const FontSettings>& Settings() const { return _settings; }

    // Every configured main font, all at once; nothing without settings.
    Engine::Tasks::Task<> SetupFontFallbacks(Core::Interface::Localization::Locale locale);
    // One config: without an entry for the locale, or without its main font, the table
    // stays as it was; else it holds the entry's fonts that loaded, in entry order.
    Engine::Tasks::Task<> Setup(std::shared_ptr<const FontConfig> config,
                                Core::Interface::Localization::Locale locale);
    // The font, or null (logged). A font asked for again, also while its load runs, shares
    // that load.
    Engine::Tasks::Task<std::shared_ptr<Engine::Render::FontAsset>> LoadFont(FontAssetReference reference);

private:
    Engine::Tasks::Task<std::shared_ptr<Engine::Render::FontAsset>> StartLoad(std::string guid);

    std::shared_ptr<const FontSettings> _settings;
    std::map<std::string, Engine::Tasks::Task<std::shared_ptr<Engine::Render::FontAsset>>> _loads;
};

}  // namespace Core::Localization
