#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <system_error>

#include "Engine/Device/DataFolder.h"

// Defaults for every run of a target, so that a bare `./Fuzz.X input` behaves as the CI
// run: any UBSan report is fatal except the known faults listed in the suppressions.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" GAME_FUZZ_SUPPRESSIONS;
}

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=0";
}

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

int g_reportFd = 2;

struct Scratch {
    fs::path path;
    Scratch() {
        const char* root = std::getenv("FUZZ_SCRATCH_ROOT");
        fs::path base = root && *root                  ? fs::path(root)
                        : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                       : fs::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path candidate =
                base / ("game-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000));
            std::error_code error;
            if (fs::create_directory(candidate, error)) {
                path = candidate;
                break;
            }
        }
        if (path.empty()) {
            std::fprintf(stderr, "no scratch folder could be made\n");
            std::abort();
        }
        Engine::Device::DataFolder::SetPath(path);
    }
    ~Scratch() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

}  // namespace

const fs::path& ScratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

void ClearScratchFolder() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ScratchFolder(), error))
        fs::remove_all(entry.path(), error);
}

void WriteScratchFile(std::string_view relative, std::string_view bytes) {
    const fs::path file = ScratchFolder() / relative;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) Fail("cannot write the scratch file", file.string());
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        std::fclose(out);
        Fail("cannot write the scratch file", file.string());
    }
    std::fclose(out);
}

void Initialize() {
    const int kept = ::dup(2);
    if (kept >= 0) g_reportFd = kept;
    ScratchFolder();
}

void Report(std::string_view message) {
    std::string line(message);
    line += '\n';
    const char* at = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(g_reportFd, at, left);
        if (written <= 0) break;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
}

std::string Escaped(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (text.size() > limit) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

void Fail(std::string_view what, std::string_view first, std::string_view second) {
    std::string message = "ROUND TRIP FAILURE: ";
    message += what;
    message += "\n  first:  \"" + Escaped(first, 4000) + "\"";
    if (!second.empty()) message += "\n  second: \"" + Escaped(second, 4000) + "\"";
    Report(message);
    std::abort();
}

std::string_view KnownFault(std::string_view message) {
    static const bool strict = [] {
        const char* value = std::getenv("FUZZ_STRICT");
        return value && std::string_view(value) == "1";
    }();
    if (strict) return {};
    // A float at +-max is written with nine digits, which round above the float range.
    static const std::regex floatMax(R"(3\.4028235E\+38)");
    // A date pushed outside years 1 to 9999 is written in a form that is no date.
    static const std::regex farDate(R"((^|[^0-9])([0-9]{5,}|0000|-[0-9]+)-[0-9]{2}-[0-9]{2}T)");
    const std::string text(message);
    if (std::regex_search(text, floatMax)) return "float at +-max written unreadably";
    if (std::regex_search(text, farDate)) return "date outside years 1 to 9999 written unreadably";
    return {};
}

namespace {

std::mutex& KnownFaultMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, long, std::less<>>& KnownFaultCounts() {
    static auto* counts = new std::map<std::string, long, std::less<>>();
    return *counts;
}

void ReportKnownFaultCounts() {
    std::lock_guard lock(KnownFaultMutex());
    for (const auto& [kind, count] : KnownFaultCounts())
        Report("known fault excused " + std::to_string(count) + " times: " + kind);
}

}  // namespace

void NoteKnownFault(std::string_view kind, std::string_view message, std::string_view text) {
    std::lock_guard lock(KnownFaultMutex());
    auto& counts = KnownFaultCounts();
    if (counts.empty()) std::atexit(&ReportKnownFaultCounts);
    auto it = counts.find(kind);
    if (it == counts.end()) it = counts.emplace(std::string(kind), 0).first;
    if (it->second++ == 0) {
        Report("known fault excused (" + std::string(kind) + "): " + Escaped(message) + "\n  text: \"" +
               Escaped(text) + "\"");
    }
}

}  // namespace Fuzz
