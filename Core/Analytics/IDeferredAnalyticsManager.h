#pragma once

#include <cstdint>
#include <string>

#include "Core/Common/Base/Properties.h"

namespace Core::Analytics {

// Events held back for the next start of the app: a play interrupted by the background is
// reported only when the app does not come back. Main thread only.
class IDeferredAnalyticsManager {
public:
    using Handle = std::int64_t;

    virtual ~IDeferredAnalyticsManager() = default;

    // Keeps its own copy of the event (persisted at once) and returns its handle.
    virtual Handle StoreEvent(const std::string& name, const Core::Common::Properties& properties) = 0;
    // Drops the kept event; an unknown handle changes nothing.
    virtual void CancelEvent(Handle handle) = 0;
};

}  // namespace Core::Analytics
