#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Events/ContainerBindingType.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/Component.h"

namespace Core::Events {

// Scene component that lists components to bind into a container (see
// ContainerBindingExtensions::Bind), with an optional identifier and a bind type. The list holds
// its components weakly: a listed component that is destroyed or gone reads as missing.
//
// BaseType binds a component behind its class's `using BindingBase = SomeBase;`.
class ContainerBinding : public Engine::Scene::Component {
public:
    using BaseBinder = void (*)(Engine::Container::Container& container,
                                const std::shared_ptr<Engine::Scene::Component>& component,
                                std::string_view id);

    struct Listed {
        std::weak_ptr<Engine::Scene::Component> component;
        BaseBinder bindBase;  // null when the class names no BindingBase
    };

    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    ContainerBindingType BindType() const { return _bindType; }
    void SetBindType(ContainerBindingType type) { _bindType = type; }

    // Lists a component; a null one stands for a missing reference.
    template <class T>
    void Add(const std::shared_ptr<T>& component) {
        static_assert(std::is_base_of_v<Engine::Scene::Component, T>, "list scene components");
        BaseBinder bindBase = nullptr;
        if constexpr (requires { typename T::BindingBase; }) {
            using B = typename T::BindingBase;
            static_assert(std::is_base_of_v<B, T>, "BindingBase must be a base of the class");
            bindBase = [](Engine::Container::Container& container,
                          const std::shared_ptr<Engine::Scene::Component>& listed, std::string_view id) {
                container.BindInstance(typeid(B),
                                       std::static_pointer_cast<B>(std::dynamic_pointer_cast<T>(listed)), id);
            };
        }
        _components.push_back({component, bindBase});
    }
    const std::vector<Listed>& Components() const { return _components; }
    void ClearComponents() { _components.clear(); }

private:
    std::string _identifier;
    ContainerBindingType _bindType = ContainerBindingType::Self;
    std::vector<Listed> _components;
};

}  // namespace Core::Events
