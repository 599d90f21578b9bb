#pragma once

namespace Core::Events {

// How ContainerBindingExtensions::Bind binds a listed component.
enum class ContainerBindingType {
    Self,                  // behind its own class
    AllInterfaces,         // behind every interface it declares (Implements<I...>)
    AllInterfacesAndSelf,  // both
    BaseType,              // behind its class's BindingBase
};

}  // namespace Core::Events
