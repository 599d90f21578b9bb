/*
 * Builds the shared settings layout around CoreSettingsWindow and registers that builder under the
 * shared model's address, so a request for that address gets the level's window.
 */
#include "Game/Quillon/UI/Settings/SettingsWindowTemplates.h"

#include <memory>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"
#include "Game/Settings/SettingsWindowModel.h"
#include "Game/Settings/SettingsWindowTemplates.h"

namespace Game::Quillon {

namespace {

std::shared_ptr<Engine::Scene::GameObject> BuildSettingsWindow() {
    std::shared_ptr<CoreSettingsWindow> window;
    // Build has to run the callback before it returns: it fills the captured window, which is used
    // below without a null check.
    auto parts = Game::Settings::SettingsWindowTemplates::Build(
        [&window](const std::shared_ptr<Engine::Scene::GameObject>& root) {
            window = root->AddComponent<CoreSettingsWindow>();
            return window;
        },
        true);
    window->SetContainers(parts.retry, parts.exit);
    return parts.root;
}

}  // namespace

void SettingsWindowTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(Game::Settings::SettingsWindowModel::Address,
                                                         &BuildSettingsWindow);
}

}  // namespace Game::Quillon
