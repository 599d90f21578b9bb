#pragma once

namespace Engine::Container {

class Injector;

// An object that takes its collaborators from the container: `Inject` stands in for field,
// property and method injection (constructors take no services). A class may instead just
// have a public `void Inject(Injector&)`; deriving from this interface also lets the container
// inject it, find its roles and answer InjectedObject::As through its dynamic type when it is
// handed over by a base type (a scene component seen as Component).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

}  // namespace Engine::Container
