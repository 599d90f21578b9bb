#pragma once

namespace Engine::Container {

// Lifecycle role: Dispose runs when the container that injected the object is torn down, in
// reverse binding order. Drop collaborators that may refer back here.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine::Container
