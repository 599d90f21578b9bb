#pragma once

namespace Core::Events {

// Type strings of the live-ops manifest's signals, sent as SignalEvent.
class ManifestEventSignal {
public:
    static constexpr const char* UPDATE = "ManifestEventSignal.UPDATE";
};

}  // namespace Core::Events
