#include "Engine/Device/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine::Device {
namespace {

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::filesystem::path HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    {
        std::lock_guard lock(OverrideMutex());
        if (Override()) return *Override();
    }
    if (std::string dir = EnvOrEmpty(EnvironmentVariable); !dir.empty()) {
        return std::filesystem::absolute(dir).lexically_normal();
    }
    if (std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / AppFolderName;
    }
    return HomeFolder() / ".local" / "share" / AppFolderName;
}

void DataFolder::SetPath(std::filesystem::path path) {
    std::lock_guard lock(OverrideMutex());
    Override() = std::move(path);
}

void DataFolder::ResetPath() {
    std::lock_guard lock(OverrideMutex());
    Override().reset();
}

bool DataFolder::IsSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path DataFolder::File(std::string_view relative) {
    if (!IsSafeRelativePath(relative)) {
        throw std::invalid_argument("Path leaves the data folder: " + std::string(relative));
    }
    return Path() / std::filesystem::path(std::string(relative));
}

}  // namespace Engine::Device
