#pragma once

namespace Core::RemoteConfig {

// Sent as a payload-free SignalEvent whenever a manifest was installed: features re-read
// their remote configuration keys.
class RemoteConfigEvent {
public:
    static constexpr const char* UPDATE = "RemoteConfigEvent.UPDATE";
};

}  // namespace Core::RemoteConfig
