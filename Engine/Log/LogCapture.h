#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Log/Log.h"

namespace Engine::Log {

struct CapturedLine {
    Level level;
    std::string text;
};

// Records every line logged while it lives (tests assert on exact texts through it).
// Captures nest: each one sees the lines logged during its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLine> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(Level level) const;
    // Number of lines that contain the fragment.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear();

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Engine::Log
