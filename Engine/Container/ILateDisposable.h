#pragma once

namespace Engine::Container {

// Lifecycle role: LateDispose runs at teardown after every IDisposable of the container, in reverse
// binding order.
class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

}  // namespace Engine::Container
