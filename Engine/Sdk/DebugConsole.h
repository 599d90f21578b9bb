#pragma once

// In-game debug console.
// The real SDK: an overlay shown in debug and admin builds that collects the app's log
// lines (with their levels) in a bounded buffer and shows, filters and copies them.
// The stand-in: collects every line logged while it lives into a ring buffer of fixed
// capacity (the oldest dropped first), moved over once a frame at the end of the frame
// and on Collect; show and hide flags for whoever draws it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log/Log.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/MainLoop.h"

namespace Engine::Sdk {

struct ConsoleLine {
    Engine::Log::Level level = Engine::Log::Level::Info;
    std::string text;
    // The frame in which the console took the line over.
    std::int64_t frame = 0;
};

class DebugConsole {
public:
    static constexpr std::size_t DefaultCapacity = 500;

    explicit DebugConsole(std::size_t capacity = DefaultCapacity);
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // Takes over the lines logged since the last call.
    void Collect();
    // Oldest first.
    std::vector<ConsoleLine> Lines() const;
    std::size_t Capacity() const { return _capacity; }
    std::size_t Count(Engine::Log::Level level) const;
    void Clear();

    bool IsVisible() const { return _visible; }
    void Show() { _visible = true; }
    void Hide() { _visible = false; }
    void Toggle() { _visible = !_visible; }

private:
    std::size_t _capacity;
    Engine::Log::LogCapture _capture;
    std::deque<ConsoleLine> _lines;
    bool _visible = false;
    Engine::Runtime::Subscription _frame;
};

}  // namespace Engine::Sdk
