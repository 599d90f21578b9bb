#include "Engine/Device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Engine/Text/TextUtil.h"

#ifndef GAME_APP_VERSION
#define GAME_APP_VERSION "1.0.0"
#endif
#ifndef GAME_APP_VERSION_CODE
#define GAME_APP_VERSION_CODE 1
#endif

namespace Engine::Device {
namespace {

std::string Trim(std::string_view text) {
    return std::string(Engine::Text::Trim(text));
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// Placeholder texts that firmware writes where the maker left the field empty.
bool IsPlaceholder(const std::string& text) {
    return text.empty() || text == "To Be Filled By O.E.M." || text == "System Product Name" ||
           text == "System manufacturer" || text == "Default string";
}

std::string DistributionName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string value = Trim(line.substr(12));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

std::string PosixLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string SystemInfo::Model() {
    static const std::string model = [] {
        std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
        std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
        if (IsPlaceholder(vendor)) vendor.clear();
        if (IsPlaceholder(product)) product.clear();
        std::string text = Trim(vendor + " " + product);
        return text.empty() ? std::string("Linux PC") : text;
    }();
    return model;
}

std::string SystemInfo::DeviceName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
    return name.data();
}

std::string SystemInfo::OperatingSystem() {
    static const std::string os = [] {
        utsname info{};
        std::string text = "Linux";
        if (::uname(&info) == 0) text += std::string(" ") + info.release;
        if (std::string distribution = DistributionName(); !distribution.empty()) {
            text += " (" + distribution + ")";
        }
        return text;
    }();
    return os;
}

std::string SystemInfo::LocaleFromPosix(std::string_view posix) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = posix.find_first_of(".@");
    const std::string_view name = posix.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const std::size_t split = name.find('_');
    const std::string_view language = name.substr(0, split);
    if (language.size() < 2 || language.size() > 3) return {};
    std::string result;
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        result.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (split != std::string_view::npos) {
        const std::string_view territory = name.substr(split + 1);
        if (territory.empty()) return result;
        result.push_back('-');
        for (char c : territory) {
            if (!std::isalnum(static_cast<unsigned char>(c))) return {};
            result.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    return result;
}

std::string SystemInfo::Locale() {
    std::string locale = LocaleFromPosix(PosixLocale());
    return locale.empty() ? std::string("en-US") : locale;
}

std::string SystemInfo::Language() {
    const std::string locale = Locale();
    return locale.substr(0, locale.find('-'));
}

int SystemInfo::CpuCount() {
    const unsigned count = std::thread::hardware_concurrency();
    if (count > 0) return static_cast<int>(count);
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

std::string SystemInfo::CpuName() {
    static const std::string name = [] {
        std::ifstream in("/proc/cpuinfo");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("model name", 0) != 0) continue;
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) return Trim(line.substr(colon + 1));
        }
        return std::string();
    }();
    return name;
}

std::int64_t SystemInfo::MemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

std::string SystemInfo::AppVersion() {
    return GAME_APP_VERSION;
}

int SystemInfo::AppVersionCode() {
    return GAME_APP_VERSION_CODE;
}

}  // namespace Engine::Device
