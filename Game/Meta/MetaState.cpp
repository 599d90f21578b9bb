/*
 * Loads and unloads the home state's resources through a loader looked up in the scene container.
 */
#include "Game/Meta/MetaState.h"

#include "Engine/Container/Container.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"

namespace Game::Meta {

using Game::Interface::Quillon::IMetaStateResourceLoader;

Engine::Tasks::Task<> MetaState::LoadResources(std::shared_ptr<Core::Interface::Diagnostics::IScope>) {
    auto container = SceneContainer();
    auto loader = container ? container->TryResolve<IMetaStateResourceLoader>() : nullptr;
    // Without a container or a loader there is nothing to wait for, so a finished task lets the
    // state carry on.
    if (!loader) return Engine::Tasks::CompletedTask();
    return loader->LoadResources(Context());
}

void MetaState::UnloadResources() {
    auto container = SceneContainer();
    if (auto loader = container ? container->TryResolve<IMetaStateResourceLoader>() : nullptr)
        loader->UnloadResources();
}

}  // namespace Game::Meta
