/*
 * Ties handler registration to the life of the containers. The post-inject hook looks for a
 * handler owner behind each injected object and registers its declarations; the teardown hook
 * takes them out again. Both sides build the same EventHandler key from owner, context id and
 * declaration, so a removal finds its registration only while the container's context id reads as
 * it did at injection. The hooks share the dispatcher through the shared pointers they capture.
 */
#include "Core/Events/EventLayer.h"

#include <stdexcept>

#include "Core/Events/EventRegistrations.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/Object.h"

namespace Core::Events {

namespace {

// The handler owner behind an injected object. A scene component handed over as a Component
// (its dynamic type unknown to the container) is found through the scene object base.
std::shared_ptr<IEventHandlerOwner> OwnerOf(const Engine::Container::InjectedObject& object) {
    if (auto owner = object.As<IEventHandlerOwner>()) return owner;
    if (auto sceneObject = object.As<Engine::Scene::Object>())
        return std::dynamic_pointer_cast<IEventHandlerOwner>(sceneObject);
    return nullptr;
}

}  // namespace

void AddHandleMethodsTopDown(EventDispatcher& dispatcher, Engine::Container::Container& injecting,
                             const std::shared_ptr<IEventHandlerOwner>& owner) {
    if (!owner) return;
    const std::string& context = injecting.ContextId();
    auto& registrations = injecting.Extension<EventRegistrations>();
    owner->EventHandlerClass().ForEachTopDown([&](const HandleMethodInfo& method) {
        // Only a registration reported as new is remembered, so injecting an object again while it
        // is registered leaves one entry to remove.
        if (dispatcher.AddListener(EventHandler(owner, context, method))) registrations.Add(owner, method);
    });
}

void RemoveContainerHandlers(EventDispatcher& dispatcher, Engine::Container::Container& container) {
    // Take empties the set before the removals start, so a second call for the same container has
    // nothing left to remove.
    auto registrations = container.Extension<EventRegistrations>().Take();
    const std::string& context = container.ContextId();
    for (auto& registration : registrations) {
        // An owner that is gone is no longer registered (the dispatcher would hold it).
        if (auto owner = registration.owner.lock())
            dispatcher.RemoveListener(EventHandler(std::move(owner), context, *registration.methodInfo));
    }
}

std::shared_ptr<EventDispatcher> AttachEventLayer(Engine::Container::Container& root) {
    // Checked before anything is bound or hooked, so a refused attach leaves the container as it
    // was.
    if (root.HasBinding<EventDispatcher>())
        throw std::logic_error(
            "The event layer is attached already: one EventDispatcher serves the whole tree");
    auto dispatcher = std::make_shared<EventDispatcher>();
    root.Bind<EventDispatcher>().FromInstance(dispatcher);
    root.AddPostInjectHook([dispatcher](Engine::Container::Container& injecting,
                                        const Engine::Container::InjectedObject& object) {
        AddHandleMethodsTopDown(*dispatcher, injecting, OwnerOf(object));
    });
    root.AddTeardownHook([dispatcher](Engine::Container::Container& tornDown) {
        RemoveContainerHandlers(*dispatcher, tornDown);
        // Also reaches killed or destroyed owners that were registered through other containers.
        dispatcher->Clear();
    });
    return dispatcher;
}

}  // namespace Core::Events
