/*
 * Wires the tricks feature into a level container and builds its HUD panel. Installation comes
 * first, because the panel is made only when the container already has a tricks manager. Both
 * steps test the container's bindings and do nothing when what they need is absent.
 */
#include "Game/Quillon/UI/Hud/QuillonTricks.h"

#include "Core/Items/ItemManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Game/CoreKernel/Tricks/TricksInstaller.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/CoreKernel/Tricks/TricksTemplates.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/UI/Hud/QuillonTrickButton.h"

namespace Game::Quillon {

void QuillonTricks::Install(Engine::Container::Container& level) {
    // Tested here as well as in the overload, so that no config is read when nothing would be
    // installed.
    if (!level.HasBinding<Core::Items::ItemManager>()) return;
    Install(level, ReadConfig());
}

void QuillonTricks::Install(Engine::Container::Container& level,
                            std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> config) {
    if (!level.HasBinding<Core::Items::ItemManager>()) return;
    Game::CoreKernel::Tricks::TricksInstaller installer(std::move(config));
    level.Install(installer);
}

std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> QuillonTricks::ReadConfig() {
    // Registration must precede the read, which needs the named types to be known.
    QuillonJsonTypes::Register();  // the trick configs the settings name
    return Game::CoreKernel::Tricks::TricksConfig::FromAsset(ConfigAddress);
}

std::shared_ptr<Game::CoreKernel::Tricks::TricksPanel> QuillonTricks::AddPanel(
    const std::shared_ptr<Engine::Scene::GameObject>& node, Engine::Container::Container& level) {
    if (!level.HasBinding<Game::CoreKernel::Tricks::TricksManager>()) return nullptr;
    // The factory is registered before the panel is built, so that the panel's buttons are
    // QuillonTrickButton and carry the restriction check.
    Game::CoreKernel::Tricks::TricksTemplates::Register(
        [](const std::shared_ptr<Engine::Scene::GameObject>& object)
            -> std::shared_ptr<Game::CoreKernel::Tricks::TrickButton> {
            return object->AddComponent<QuillonTrickButton>();
        });
    return Game::CoreKernel::Tricks::TricksTemplates::AddPanel(node, level);
}

}  // namespace Game::Quillon
