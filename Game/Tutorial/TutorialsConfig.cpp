#include "Game/Tutorial/TutorialsConfig.h"

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Game/Tutorial/TutorialInstaller.h"

namespace Game::Tutorial {

std::shared_ptr<TutorialsConfig> TutorialsConfig::FromJson(std::string_view text) {
    TutorialInstaller::RegisterTypes();
    return std::make_shared<TutorialsConfig>(Core::Json::Json::Deserialize<TutorialsConfig>(text));
}

std::shared_ptr<TutorialsConfig> TutorialsConfig::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[TutorialManager]", false,
                                        std::make_shared<TutorialsConfig>(),
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::Tutorial
