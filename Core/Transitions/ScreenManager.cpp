/*
 * Makes loading-screen views from registered templates and keeps a weak record of the
 * single-instance ones. A creation request first looks for a live recorded view, and only then
 * builds a template, injects its components and searches the tree for the wanted class. Failures
 * are logged and come back as a null view in a completed task, so callers have to test the result
 * rather than catch. The records own nothing: a destroyed view reads as absent.
 */
#include "Core/Transitions/ScreenManager.h"

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"
#include "Core/Transitions/ISingleInstance.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Core::Transitions {

using Engine::Tasks::Task;

void ScreenManager::Inject(Engine::Container::Injector& injector) {
    // Held weakly, so the manager does not keep alive the container that injected it.
    _container = injector.Source().weak_from_this();
}

Task<std::shared_ptr<UIComponent>> ScreenManager::CreateUI(const std::type_info& type, std::string address,
                                                           UILayer, Engine::Tasks::CancellationToken token) {
    using Result = std::shared_ptr<UIComponent>;
    // Cancellation is looked at once, before work starts; it gives a null view, not a cancelled
    // task.
    if (token.IsCancellationRequested()) return Engine::Tasks::FromResult(Result());
    if (auto single = Registered(type)) return Engine::Tasks::FromResult(std::move(single));
    std::shared_ptr<Engine::Scene::GameObject> root;
    try {
        auto container = _container.lock();
        root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            address, nullptr, [&container](const std::shared_ptr<Engine::Scene::GameObject>& tree) {
                // With the container gone or torn down the tree is still built, but its components
                // stay uninjected.
                if (!container || container->IsTornDown()) return;
                for (auto& component : tree->GetComponentsInChildren<Engine::Scene::Component>(true)) {
                    if (dynamic_cast<Engine::Container::IInjectable*>(component.get()))
                        container->Inject(component);
                }
            });
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[UI Manager] {} from \"{}\" failed: {}",
                                       Core::Events::SimpleTypeName(type), address, error.what()));
        if (root) Engine::Scene::Destroy(root);
        return Engine::Tasks::FromResult(Result());
    }
    for (auto& view : root->GetComponentsInChildren<UIComponent>(true)) {
        // The runtime class has to match exactly: a view derived from the requested class is
        // passed over.
        if (typeid(*view) == type) {
            root->SetAsLastSibling();
            return Engine::Tasks::FromResult(Result(view));
        }
    }
    Engine::Log::Error(fmt::format("[UI Manager] The template \"{}\" has no {}", address,
                                   Core::Events::SimpleTypeName(type)));
    Engine::Scene::Destroy(root);
    return Engine::Tasks::FromResult(Result());
}

void ScreenManager::Register(const std::shared_ptr<UIComponent>& view) {
    if (!view || !dynamic_cast<ISingleInstance*>(view.get())) return;
    const std::type_index type(typeid(*view));
    // A record whose view has died counts as none and is overwritten below; registering the same
    // view twice is harmless.
    if (auto existing = Registered(typeid(*view)); existing && existing != view) {
        Engine::Log::Error(fmt::format("[UI Manager] singleton instance of {} already exists!",
                                       Core::Events::SimpleTypeName(typeid(*view))));
        return;
    }
    _singles[type] = view;
}

void ScreenManager::Unregister(const std::shared_ptr<UIComponent>& view) {
    if (!view) return;
    auto found = _singles.find(std::type_index(typeid(*view)));
    // Only the view recorded for its class takes its record away.
    if (found != _singles.end() && (found->second.expired() || found->second.lock() == view))
        _singles.erase(found);
}

std::shared_ptr<UIComponent> ScreenManager::Registered(const std::type_info& type) const {
    auto found = _singles.find(std::type_index(type));
    if (found == _singles.end()) return nullptr;
    auto view = found->second.lock();
    // The pointer can still lock after its object was destroyed in the scene, hence the second
    // check.
    return Engine::Scene::IsAlive(view) ? view : nullptr;
}

}  // namespace Core::Transitions
