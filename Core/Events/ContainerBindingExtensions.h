#pragma once

namespace Engine::Container {
class Container;
}

namespace Core::Events {

class ContainerBinding;

class ContainerBindingExtensions {
public:
    // Binds the components listed on an enabled binding component, each with the binding's
    // identifier (none when it is only white space) and by its bind type. An empty list and a
    // missing or destroyed component are logged as warnings; the bad entry is skipped. BaseType on
    // a class without BindingBase throws std::logic_error.
    static void Bind(Engine::Container::Container& container, const ContainerBinding& binding);
};

}  // namespace Core::Events
