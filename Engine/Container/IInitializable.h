#pragma once

namespace Engine::Container {

// Lifecycle role: Initialize runs once the object, and every object made in the same container call,
// is injected (so a cycle of injections is complete), in binding order; never before the
// container's ResolveRoots.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Engine::Container
