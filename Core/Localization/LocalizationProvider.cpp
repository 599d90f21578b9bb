/*
 * Loads the text table of one locale as an asset and returns a copy of its contents. A provider
 * without a config gives no text, while a config without tables or a failed load throws. With just
 * an EN table, a request for RU loads the EN one, since the config falls back to its first entry.
 */
#include "Core/Localization/LocalizationProvider.h"

#include <stdexcept>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Engine/Assets/AssetSystem.h"

namespace Core::Localization {

Engine::Tasks::Task<std::optional<std::string>> LocalizationProvider::Load(
    Core::Interface::Localization::Locale locale) {
    // Copied into the coroutine, so nothing after the wait reads the provider itself.
    auto config = _config;
    std::string id = _id;
    if (!config) co_return std::nullopt;
    const LocalizationData* data = config->Get(locale);
    if (!data) throw std::runtime_error("Localization config '" + id + "' has no tables");
    auto& assets = Engine::Assets::AssetSystem::Instance();
    auto handle = assets.LoadAsync(data->Asset.RuntimeKey(), "text");
    handle = co_await Core::Common::AssetSystemToolkit::Completion(handle);
    if (handle.Status() == Engine::Assets::LoadStatus::Failed) {
        // The message is copied out before the handle is released, as is the text on the
        // successful path.
        std::string error = handle.Error();
        assets.Release(handle);
        throw std::runtime_error(error);
    }
    std::optional<std::string> text;
    if (auto loaded = handle.Result<std::string>()) text = *loaded;
    assets.ReleaseSafe(handle);
    co_return text;
}

}  // namespace Core::Localization
