#pragma once

namespace Core::Events {

// Type strings of the game clock's signals, sent as SignalEvent.
class TimeSignalEvent {
public:
    // The time-lapse offset changed.
    static constexpr const char* TIMELAPSE = "TimeSignalEvent.TIMELAPSE";
};

}  // namespace Core::Events
