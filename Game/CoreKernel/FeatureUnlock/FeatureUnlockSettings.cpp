/*
 * Builds the settings either from JSON text or from a config asset, whose text goes through the
 * same FromJson.
 */
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"

#include <exception>

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Log/Log.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"

namespace Game::CoreKernel::FeatureUnlock {

std::shared_ptr<FeatureUnlockSettings> FeatureUnlockSettings::FromJson(std::string_view text) {
    // The configs are polymorphic, so their types must be registered before the parse; an entry of
    // an unknown type is dropped.
    FeatureUnlockInstaller::RegisterTypes();
    return std::make_shared<FeatureUnlockSettings>(
        Core::Json::Json::Deserialize<FeatureUnlockSettings>(text));
}

std::shared_ptr<FeatureUnlockSettings> FeatureUnlockSettings::FromAsset(std::string_view address) {
    // The empty settings passed here are the fallback, so callers get an object to query instead
    // of null.
    return Engine::Assets::ReadSettings(address, "[FeatureUnlock]", false,
                                        std::make_shared<FeatureUnlockSettings>(),
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::CoreKernel::FeatureUnlock
