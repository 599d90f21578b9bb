/*
 * Builds the tricks configuration from JSON text or from an asset, with both ways sharing one
 * parser.
 */
#include "Game/CoreKernel/Tricks/TricksConfig.h"

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::CoreKernel::Tricks {

std::shared_ptr<TricksConfig> TricksConfig::FromJson(const std::string& text) {
    return std::make_shared<TricksConfig>(Core::Json::Json::Deserialize<TricksConfig>(text));
}

// The empty config passed here is the fallback, so callers can loop over its tricks without a null
// check.
std::shared_ptr<TricksConfig> TricksConfig::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[Tricks]", false, std::make_shared<TricksConfig>(),
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::CoreKernel::Tricks
