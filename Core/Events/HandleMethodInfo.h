#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Events/EventHandlerAttribute.h"

namespace Core::Events {

class Event;
class IEventHandlerOwner;

// One handler declaration of one class: the method, its event type, parameter names and
// priority. Made once per class and declaration and shared by every object of the class.
class HandleMethodInfo {
public:
    using InvokeFunction = void (*)(const HandleMethodInfo& method, void* target, Event& event);

    HandleMethodInfo(EventHandlerAttribute attribute, const std::type_info& declaringClass,
                     InvokeFunction invoke)
        : _attribute(std::move(attribute)), _declaringClass(&declaringClass), _invoke(invoke) {}
    virtual ~HandleMethodInfo() = default;
    HandleMethodInfo(const HandleMethodInfo&) = delete;
    HandleMethodInfo& operator=(const HandleMethodInfo&) = delete;

    const std::string& Type() const { return _attribute.Type(); }
    const std::optional<std::vector<std::string>>& Parameters() const { return _attribute.Parameters(); }
    int Priority() const { return _attribute.Priority(); }
    // The class whose DeclareHandlers declared the method.
    const std::type_info& DeclaringClass() const { return *_declaringClass; }

    // The owner as a pointer to the declaring class, or null when it is not one. Made once per
    // registration.
    virtual void* Bind(IEventHandlerOwner& owner) const = 0;
    // Builds the arguments from the event and calls the method on a bound owner. Throws
    // std::invalid_argument when the event does not fit the method's parameters.
    void Invoke(void* target, Event& event) const { _invoke(*this, target, event); }
    // The same as a plain function, for callers that keep it next to the target.
    InvokeFunction Invoker() const { return _invoke; }

private:
    EventHandlerAttribute _attribute;
    const std::type_info* _declaringClass;
    InvokeFunction _invoke;
};

}  // namespace Core::Events
