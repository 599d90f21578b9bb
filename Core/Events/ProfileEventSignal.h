#pragma once

namespace Core::Events {

// Type strings of the player profile's signals, sent as SignalEvent.
class ProfileEventSignal {
public:
    static constexpr const char* LOADED = "ProfileEventSignal.LOADED";
};

}  // namespace Core::Events
