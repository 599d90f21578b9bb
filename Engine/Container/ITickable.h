#pragma once

namespace Engine::Container {

// Lifecycle role: Tick runs on every Container::Tick once the object is initialized, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Engine::Container
