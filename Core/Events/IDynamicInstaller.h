#pragma once

namespace Engine::Container {
class Container;
}

namespace Core::Events {

// An installer configured in data (an element of BulkInstaller's list).
class IDynamicInstaller {
public:
    virtual ~IDynamicInstaller() = default;
    virtual void InstallBindings(Engine::Container::Container& container) = 0;
};

}  // namespace Core::Events
