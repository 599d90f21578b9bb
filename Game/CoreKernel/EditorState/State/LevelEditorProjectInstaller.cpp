/*
 * Binds a single LevelEditorAdminController under its own type and IAdminController, so whoever
 * resolves the admin controllers also gets the level editor's entry.
 */
#include "Game/CoreKernel/EditorState/State/LevelEditorProjectInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorAdminControl.h"

namespace Game::CoreKernel::EditorState {

void LevelEditorProjectInstaller::InstallBindings(Engine::Container::Container& container) {
    container.Bind<::Core::Interface::Admin::IAdminController, LevelEditorAdminController>()
        .To<LevelEditorAdminController>()
        .AsSingle();
}

}  // namespace Game::CoreKernel::EditorState
