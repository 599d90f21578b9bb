/*
 * Creates an object tree from a registered template and passes its components to the container
 * from within the instantiation callback.
 */
#include "Game/JourneyMeta/View/TemplateInstantiator.h"

#include <fmt/format.h>

#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Game::JourneyMeta::View {

std::shared_ptr<Engine::Scene::GameObject> InstantiateTemplate(
    Engine::Container::Container* container, const std::string& address,
    const std::shared_ptr<Engine::Scene::GameObject>& parent, const char* field) {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    if (address.empty() || !registry.Contains(address)) {
        Engine::Log::Warning(fmt::format("[Journey] ViewConfig.{} names no template: '{}'", field, address));
        return nullptr;
    }
    // The callback holds the raw container pointer, so the container must outlive this call.
    return registry.Instantiate(
        address, parent, [container](const std::shared_ptr<Engine::Scene::GameObject>& root) {
            // With a null or torn down container the tree is still created and returned, just
            // without injection.
            if (!container || container->IsTornDown()) return;
            for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true)) {
                // Transforms are components too and turn up in this walk; they are left out of
                // injection.
                if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
                container->Inject(component);
            }
        });
}

}  // namespace Game::JourneyMeta::View
