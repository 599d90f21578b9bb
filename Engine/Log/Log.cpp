#include "Engine/Log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <mutex>

#include "Engine/Log/LogCapture.h"

namespace Engine::Log {

struct LogCapture::State {
    std::mutex mutex;
    std::vector<CapturedLine> lines;
};

namespace {

std::mutex& CaptureMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::weak_ptr<LogCapture::State>>& Captures() {
    static std::vector<std::weak_ptr<LogCapture::State>> captures;
    return captures;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("game", sink);
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        made->set_level(spdlog::level::info);
        return made;
    }();
    return *logger;
}

void Write(Level level, std::string_view message) {
    {
        std::lock_guard lock(CaptureMutex());
        auto& captures = Captures();
        for (auto& weak : captures) {
            if (auto state = weak.lock()) {
                std::lock_guard stateLock(state->mutex);
                state->lines.push_back({level, std::string(message)});
            }
        }
    }
    switch (level) {
        case Level::Info:
            Logger().info("{}", message);
            break;
        case Level::Warning:
            Logger().warn("{}", message);
            break;
        case Level::Error:
            Logger().error("{}", message);
            break;
    }
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}
void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
void Error(std::string_view message) {
    Write(Level::Error, message);
}

void Exception(std::string_view context, const std::exception& error) {
    std::string text(context);
    if (!text.empty()) text += ": ";
    text += error.what();
    Write(Level::Error, text);
}

LogCapture::LogCapture() : _state(std::make_shared<State>()) {
    std::lock_guard lock(CaptureMutex());
    Captures().push_back(_state);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(CaptureMutex());
    auto& captures = Captures();
    captures.erase(std::remove_if(captures.begin(), captures.end(),
                                  [this](const std::weak_ptr<State>& weak) {
                                      auto locked = weak.lock();
                                      return !locked || locked == _state;
                                  }),
                   captures.end());
}

std::vector<CapturedLine> LogCapture::Lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (auto& line : Lines()) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::Texts(Level level) const {
    std::vector<std::string> texts;
    for (auto& line : Lines())
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (auto& line : Lines())
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

}  // namespace Engine::Log
