#pragma once

namespace Engine::Container {

// Lifecycle role: LateTick runs on every Container::LateTick once the object is initialized, in
// binding order.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace Engine::Container
