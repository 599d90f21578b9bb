#pragma once

namespace Engine::Container {

class Container;

// Binds one module's services. Installers run in the order they are installed; the container's
// eager bindings are made by Container::ResolveRoots once every installer has run.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine::Container
