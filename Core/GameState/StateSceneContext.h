#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Container/Container.h"
#include "Engine/Container/Installer.h"
#include "Engine/Scene/Component.h"

namespace Core::GameState {

// The scene-container component on the root of a state's scene-context template. Run
// makes the state's own container (a child of the scene's container, or of the scene
// manager's application container when the scene has none), installs the template's
// installers, resolves its roots, makes it the current container of ContainerContext and
// injects the components of its object tree. Release tears it down (every binding, every
// event handler registered through it), which the state does on exit; destroying the
// object does the same.
//
//     TemplateRegistry::Instance().Register("States/MetaContext", [] {
//         auto root = GameObject::Create("MetaContext");
//         root->AddComponent<StateSceneContext>()->AddInstaller(std::make_shared<MetaSceneInstaller>());
//         return root;
//     });
class StateSceneContext : public Engine::Scene::Component {
public:
    using InstallFunction = std::function<void(Engine::Container::Container&)>;

    void AddInstaller(std::shared_ptr<Engine::Container::Installer> installer);
    void AddInstaller(InstallFunction install);

    // Throws what an installer or an eager binding throws (the container is torn down then).
    void Run();
    void Release();

    // Null before Run and after Release.
    const std::shared_ptr<Engine::Container::Container>& SceneContainer() const { return _container; }

protected:
    void OnDestroy() override { Release(); }

private:
    std::vector<InstallFunction> _installers;
    std::shared_ptr<Engine::Container::Container> _container;
};

}  // namespace Core::GameState
