#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Core/Transitions/IUIManager.h"
#include "Engine/Container/IInjectable.h"

namespace Engine::Container {
class Container;
}

namespace Core::Transitions {

// The small UI manager the loading screens need while the UI framework's own is not bound:
// a view is made from its template (a root canvas of its own, whatever the layer), its
// injectable components are injected through the container that injected this manager
// before they wake, and single-instance views are kept by runtime class.
class ScreenManager final : public IUIManager, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<std::shared_ptr<UIComponent>> CreateUI(
        const std::type_info& type, std::string address, UILayer layer,
        Engine::Tasks::CancellationToken token) override;
    void Register(const std::shared_ptr<UIComponent>& view) override;
    void Unregister(const std::shared_ptr<UIComponent>& view) override;

    // The registered single instance of that class; null when none (or destroyed).
    std::shared_ptr<UIComponent> Registered(const std::type_info& type) const;

private:
    std::weak_ptr<Engine::Container::Container> _container;
    std::map<std::type_index, std::weak_ptr<UIComponent>> _singles;
};

}  // namespace Core::Transitions
