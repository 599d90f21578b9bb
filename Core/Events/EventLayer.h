#pragma once

#include <memory>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/IEventHandlerOwner.h"

namespace Engine::Container {
class Container;
}

namespace Core::Events {

// Puts the event layer into the root container ("Static"): makes the run's one EventDispatcher
// and binds it there as a single instance (every container below resolves the same one), and
// adds the two container hooks:
// - after every injection (by this container or any below it), the handlers of an object
//   derived through HandlesEvents are registered, base class first, with the injecting
//   container's context id, and remembered in that container's EventRegistrations;
// - at every teardown, the torn-down container's registrations are removed, then
//   EventDispatcher::Clear drops the killed and destroyed owners.
// Throws std::logic_error when the container (or a parent) already resolves a dispatcher.
std::shared_ptr<EventDispatcher> AttachEventLayer(Engine::Container::Container& root);

// Registers the owner's handlers as the post-injection hook does: the topmost base class's
// declarations first, each with the container's context id; new registrations are added to the
// container's EventRegistrations. Injecting an object again through the same container
// registers nothing new.
void AddHandleMethodsTopDown(EventDispatcher& dispatcher, Engine::Container::Container& injecting,
                             const std::shared_ptr<IEventHandlerOwner>& owner);

// Removes the container's registrations from the dispatcher and empties its set.
void RemoveContainerHandlers(EventDispatcher& dispatcher, Engine::Container::Container& container);

}  // namespace Core::Events
