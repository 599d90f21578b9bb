/*
 * Loads fonts by GUID and links the fallback fonts of a locale to their main font.
 * SetupFontFallbacks starts one Setup per config and waits for all of them; each Setup gets its
 * fonts through LoadFont, which shares one stored task per GUID. The coroutines hold a shared
 * pointer to the manager, so it has to be owned by a shared_ptr before they are called.
 */
#include "Core/Localization/FontManager.h"

#include <vector>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/WhenAll.h"

namespace Core::Localization {

using Engine::Render::FontAsset;
using Engine::Tasks::Task;

void FontManager::Inject(Engine::Container::Injector& injector) {
    // When the container has no settings, those set earlier stay in force.
    if (auto settings = injector.TryGet<FontSettings>()) _settings = std::move(settings);
}

Task<> FontManager::SetupFontFallbacks(Core::Interface::Localization::Locale locale) {
    auto self = shared_from_this();
    auto settings = _settings;
    if (!settings) co_return;
    std::vector<Task<>> setups;
    for (const auto& config : settings->Configs)
        if (config) setups.push_back(Setup(config, locale));
    if (setups.empty()) co_return;
    co_await Engine::Tasks::WhenAll(std::move(setups));
}

Task<> FontManager::Setup(std::shared_ptr<const FontConfig> config,
                          Core::Interface::Localization::Locale locale) {
    auto self = shared_from_this();
    if (!config) co_return;
    const FontFallback* entry = nullptr;
    for (const auto& fallback : config->Fallbacks) {
        // The first entry for the locale wins; later ones for the same locale are ignored.
        if (fallback.Locale == locale) {
            entry = &fallback;
            break;
        }
    }
    if (!entry) co_return;
    // The config is shared and immutable, so the entry outlives every suspension below.
    auto main = co_await self->LoadFont(config->MainFont);
    if (!main) co_return;
    // Cleared only once the main font is there. An entry with an empty font list thus ends with an
    // empty table.
    main->FallbackFontTable().clear();
    std::vector<Task<std::shared_ptr<FontAsset>>> loads;
    // All loads are started before the wait, so they run side by side; the results keep the order
    // of the entry.
    for (const auto& font : entry->Fonts) loads.push_back(self->LoadFont(font));
    if (loads.empty()) co_return;
    auto fonts = co_await Engine::Tasks::WhenAll(std::move(loads));
    for (auto& font : fonts)
        if (font) main->FallbackFontTable().push_back(std::move(font));
}

Task<std::shared_ptr<FontAsset>> FontManager::LoadFont(FontAssetReference reference) {
    auto self = shared_from_this();
    if (!reference.HasGuid()) {
        Engine::Log::Error("[FontManager] LoadFont: assetRef == null");
        co_return nullptr;
    }
    auto found = self->_loads.find(reference.AssetGUID());
    // The task goes into the map before it is awaited, so a request made meanwhile finds it. It
    // stays there after it ends.
    if (found == self->_loads.end())
        found = self->_loads.emplace(reference.AssetGUID(), self->StartLoad(reference.AssetGUID())).first;
    auto load = found->second;
    auto font = co_await load;
    co_return font;
}

Task<std::shared_ptr<FontAsset>> FontManager::StartLoad(std::string guid) {
    // Never released: fonts stay loaded while the application runs.
    auto handle = Engine::Assets::AssetSystem::Instance().LoadAsync(guid, "font");
    handle = co_await Core::Common::AssetSystemToolkit::Completion(handle);
    auto font = handle.Result<FontAsset>();
    if (!font) Engine::Log::Error("[FontManager] Can't load font '" + guid + "'");
    co_return font;
}

}  // namespace Core::Localization
