#pragma once

#include <memory>

#include "Engine/Container/Container.h"

namespace Engine::Scene {
class GameObject;
}

namespace Core::Events {

// Handle on the current scene container, for objects made outside injection (queued actions,
// shown UI models): injecting through it also registers their event handlers with that
// container, so they live until its teardown. The handle is weak: it yields none once that
// container is torn down, until the next ContainerHook (or Setup) names another. Main thread
// only.
class ContainerContext {
public:
    static ContainerContext& Instance();

    // Makes this container the current one.
    void Setup(Engine::Container::Container& container) { _current = container.weak_from_this(); }

    // The current container while it lives and is not torn down; null otherwise.
    std::shared_ptr<Engine::Container::Container> Container() const {
        auto current = _current.lock();
        return current && !current->IsTornDown() ? current : nullptr;
    }
    bool IsValid() const { return Container() != nullptr; }

    // Injects through the current container; without one does nothing and reports nothing.
    template <class T>
    void Inject(const std::shared_ptr<T>& object) {
        if (auto container = Container()) container->Inject(object);
    }

    // The same for every component (transforms aside) of the object and of its children,
    // inactive ones included, in hierarchy order.
    void InjectObjectTree(const std::shared_ptr<Engine::Scene::GameObject>& object);

private:
    std::weak_ptr<Engine::Container::Container> _current;
};

}  // namespace Core::Events
