#pragma once

namespace Core::Events {

// Type strings of the application's lifecycle signals, each sent as a SignalEvent.
class ApplicationEventSignal {
public:
    static constexpr const char* INITIAL = "ApplicationEventSignal.INITIAL";
    static constexpr const char* STARTUP = "ApplicationEventSignal.STARTUP";
    static constexpr const char* SETUPED = "ApplicationEventSignal.SETUPED";
    static constexpr const char* STARTED = "ApplicationEventSignal.STARTED";
    static constexpr const char* PAUSE = "ApplicationEventSignal.PAUSE";
    static constexpr const char* RESUME = "ApplicationEventSignal.RESUME";
    static constexpr const char* FOCUS = "ApplicationEventSignal.FOCUS";
    static constexpr const char* UNFOCUS = "ApplicationEventSignal.UNFOCUS";
    static constexpr const char* FLUSH = "ApplicationEventSignal.FLUSH";
    static constexpr const char* CLEANUP = "ApplicationEventSignal.CLEANUP";
    static constexpr const char* RESTART = "ApplicationEventSignal.RESTART";
    static constexpr const char* QUIT = "ApplicationEventSignal.QUIT";
};

}  // namespace Core::Events
