#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Events/HandleMethodInfo.h"
#include "Core/Events/IEventHandlerOwner.h"

namespace Core::Events {

// The handler registrations that one container made (kept as the container's extension). Owners
// are held weakly here: the dispatcher holds them while they are registered, and an owner it
// dropped (killed, destroyed) is not kept alive until the container's teardown.
class EventRegistrations {
public:
    struct Registration {
        std::weak_ptr<IEventHandlerOwner> owner;
        const HandleMethodInfo* methodInfo;
    };

    void Add(const std::shared_ptr<IEventHandlerOwner>& owner, const HandleMethodInfo& methodInfo) {
        if (_registrations.size() >= _purgeAt) Purge();
        _registrations.push_back({owner, &methodInfo});
    }

    const std::vector<Registration>& Registrations() const { return _registrations; }
    std::vector<Registration> Take() {
        _purgeAt = MinimumPurge;
        return std::exchange(_registrations, {});
    }

private:
    static constexpr std::size_t MinimumPurge = 64;

    // Drops the entries of owners that are gone, so that short-lived owners do not pile up.
    void Purge() {
        std::erase_if(_registrations, [](const Registration& r) { return r.owner.expired(); });
        _purgeAt = std::max(MinimumPurge, _registrations.size() * 2);
    }

    std::vector<Registration> _registrations;
    std::size_t _purgeAt = MinimumPurge;
};

}  // namespace Core::Events
