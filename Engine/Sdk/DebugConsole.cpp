/*
 * Moves captured log lines into a bounded buffer at the end of each frame, stamping them with the
 * frame number; Lines and Count see only what has been collected so far.
 */
#include "Engine/Sdk/DebugConsole.h"

#include <algorithm>

#include "Engine/Runtime/Time.h"

namespace Engine::Sdk {

// A capacity of 0 is raised to 1.
DebugConsole::DebugConsole(std::size_t capacity) : _capacity(std::max<std::size_t>(1, capacity)) {
    _frame = Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::EndOfFrame,
                                                             [this] { Collect(); });
}

void DebugConsole::Collect() {
    // The capture keeps growing until cleared, so take its lines over and empty it.
    auto lines = _capture.Lines();
    _capture.Clear();
    std::int64_t frame = Engine::Runtime::Time::FrameCount();
    for (auto& line : lines) {
        _lines.push_back({line.level, std::move(line.text), frame});
        if (_lines.size() > _capacity) _lines.pop_front();
    }
}

std::vector<ConsoleLine> DebugConsole::Lines() const {
    return {_lines.begin(), _lines.end()};
}

std::size_t DebugConsole::Count(Engine::Log::Level level) const {
    return static_cast<std::size_t>(std::count_if(
        _lines.begin(), _lines.end(), [&](const ConsoleLine& line) { return line.level == level; }));
}

void DebugConsole::Clear() {
    // Lines still waiting in the capture go too, or the next Collect would bring them in after the
    // clear.
    _capture.Clear();
    _lines.clear();
}

}  // namespace Engine::Sdk
