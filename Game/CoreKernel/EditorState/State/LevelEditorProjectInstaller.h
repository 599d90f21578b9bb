#pragma once

#include "Engine/Container/Installer.h"

namespace Game::CoreKernel::EditorState {

// The application's side of the level editor (admin builds): its entry in the admin panel.
class LevelEditorProjectInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::CoreKernel::EditorState
