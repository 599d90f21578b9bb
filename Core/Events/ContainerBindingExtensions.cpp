#include "Core/Events/ContainerBindingExtensions.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Events/ContainerBinding.h"
#include "Core/Events/IDeclaresInterfaces.h"
#include "Core/Events/TypeNames.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Events {

namespace {

using Engine::Text::IsBlank;

void BindSelf(Engine::Container::Container& container,
              const std::shared_ptr<Engine::Scene::Component>& component, std::string_view id) {
    Engine::Scene::Component& object = *component;
    container.BindInstance(typeid(object), std::shared_ptr<void>(component, dynamic_cast<void*>(&object)),
                           id);
}

void BindInterfaces(Engine::Container::Container& container,
                    const std::shared_ptr<Engine::Scene::Component>& component, std::string_view id) {
    auto declared = std::dynamic_pointer_cast<IDeclaresInterfaces>(component);
    if (!declared) return;
    for (auto& each : declared->DeclaredInterfaces())
        container.BindInstance(*each.type, std::shared_ptr<void>(component, each.cast(*declared)), id);
}

}  // namespace

void ContainerBindingExtensions::Bind(Engine::Container::Container& container,
                                      const ContainerBinding& binding) {
    if (!binding.Enabled()) return;
    if (binding.Components().empty()) {
        Engine::Log::Warning(
            fmt::format("Found empty list of components on ContainerBinding on object '{}'", binding.Name()));
        return;
    }
    const std::string& identifier = binding.Identifier();
    const std::string_view id = IsBlank(identifier) ? std::string_view() : std::string_view(identifier);

    for (auto& listed : binding.Components()) {
        auto component = listed.component.lock();
        if (!component || component->IsDestroyed()) {
            Engine::Log::Warning(
                fmt::format("Found null component in ContainerBinding on object '{}'", binding.Name()));
            continue;
        }
        switch (binding.BindType()) {
            case ContainerBindingType::Self:
                BindSelf(container, component, id);
                break;
            case ContainerBindingType::AllInterfaces:
                BindInterfaces(container, component, id);
                break;
            case ContainerBindingType::AllInterfacesAndSelf:
                BindInterfaces(container, component, id);
                BindSelf(container, component, id);
                break;
            case ContainerBindingType::BaseType:
                if (!listed.bindBase) {
                    Engine::Scene::Component& object = *component;
                    throw std::logic_error(fmt::format(
                        "'{}' names no BindingBase to be bound as its base class", TypeName(typeid(object))));
                }
                listed.bindBase(container, component, id);
                break;
            default:
                throw std::logic_error("Unknown ContainerBindingType");
        }
    }
}

}  // namespace Core::Events
