#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Core/Events/HandleMethodInfo.h"
#include "Core/Events/IEventHandlerOwner.h"

namespace Core::Events {

// One registration: the owning object, the context id of the container that injected it, and
// the handler declaration. Two registrations are the same when all three are: the same object,
// the same context id text and the same declaration record.
class EventHandler {
public:
    EventHandler(std::shared_ptr<IEventHandlerOwner> target, std::string context,
                 const HandleMethodInfo& methodInfo)
        : _target(std::move(target)), _context(std::move(context)), _methodInfo(&methodInfo) {}

    const std::shared_ptr<IEventHandlerOwner>& Target() const { return _target; }
    const std::string& Context() const { return _context; }
    const HandleMethodInfo& MethodInfo() const { return *_methodInfo; }

    bool operator==(const EventHandler& other) const {
        return _target == other._target && _methodInfo == other._methodInfo && _context == other._context;
    }

private:
    std::shared_ptr<IEventHandlerOwner> _target;
    std::string _context;
    const HandleMethodInfo* _methodInfo;
};

}  // namespace Core::Events

template <>
struct std::hash<Core::Events::EventHandler> {
    std::size_t operator()(const Core::Events::EventHandler& handler) const noexcept {
        std::size_t hash = std::hash<const void*>{}(handler.Target().get());
        hash ^= std::hash<const void*>{}(&handler.MethodInfo()) + 0x9e3779b97f4a7c15ull + (hash << 6) +
                (hash >> 2);
        hash ^=
            std::hash<std::string>{}(handler.Context()) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
        return hash;
    }
};
