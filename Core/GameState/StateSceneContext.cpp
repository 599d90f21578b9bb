/*
 * Turns a list of installer functions into the live container of a state's scene. Both
 * AddInstaller overloads feed the same list, ignoring null or empty entries, and Run replays it in
 * the order added. Release drops the container but keeps the list, so a later Run builds a new
 * container from the same installers.
 */
#include "Core/GameState/StateSceneContext.h"

#include <utility>

#include "Core/Events/ContainerContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"

namespace Core::GameState {

void StateSceneContext::AddInstaller(std::shared_ptr<Engine::Container::Installer> installer) {
    if (!installer) return;
    _installers.push_back(
        [installer = std::move(installer)](Engine::Container::Container& c) { c.Install(*installer); });
}

void StateSceneContext::AddInstaller(InstallFunction install) {
    if (install) _installers.push_back(std::move(install));
}

void StateSceneContext::Run() {
    Release();
    std::shared_ptr<Engine::Container::Container> parent;
    if (auto scene = Owner().GetScene()) parent = scene->SceneContainer();
    if (!parent) parent = Engine::Scene::SceneManager::Instance().ParentContainer();
    auto container = parent ? parent->CreateChild(Owner().Name())
                            : Engine::Container::Container::CreateRoot(Owner().Name());
    try {
        for (auto& install : _installers) install(*container);
        container->ResolveRoots();
    } catch (...) {
        container->Teardown();
        throw;
    }
    // Stored after the roots resolve, so a Run that throws leaves SceneContainer null.
    _container = std::move(container);
    auto& context = Core::Events::ContainerContext::Instance();
    context.Setup(*_container);
    context.InjectObjectTree(GetGameObject());
}

void StateSceneContext::Release() {
    // The move empties the member before Teardown starts, so a repeated Release finds null and
    // does nothing.
    if (auto container = std::move(_container)) container->Teardown();
}

}  // namespace Core::GameState
