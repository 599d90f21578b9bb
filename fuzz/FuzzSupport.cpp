/*
 * Gives the fuzz targets their sanitizer defaults, a scratch folder and a way to report failures.
 * `Initialize` duplicates stderr and creates the folder, which becomes the data folder the game
 * code reads from. A target then writes its input there, and a failed check goes through `Fail`,
 * which escapes the texts, prints them by `Report` and aborts. The descriptor and the folder are
 * shared by the whole process, so `Initialize` has to run before the first input.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

#include "Engine/Device/DataFolder.h"

// Defaults for every run of a target, so that a bare `./Fuzz.X input` behaves as the CI
// run: any UBSan report is fatal except the known faults listed in the suppressions.
extern "C" const char* __ubsan_default_options() {
    // The sanitizer runtime calls this by name at startup. The macro must expand to a string
    // literal, since it is joined to the options at compile time.
    return "halt_on_error=1:print_stacktrace=1:suppressions=" GAME_FUZZ_SUPPRESSIONS;
}

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=0";
}

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

// Plain stderr until `Initialize` replaces it with the duplicate.
int g_reportFd = 2;

struct Scratch {
    fs::path path;
    Scratch() {
        const char* root = std::getenv("FUZZ_SCRATCH_ROOT");
        // A variable that is set but empty counts as not set.
        fs::path base = root && *root                  ? fs::path(root)
                        : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                       : fs::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path candidate =
                base / ("game-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000));
            std::error_code error;
            // `create_directory` answers false for a folder that already exists, so one left by
            // another process is never taken over; the next attempt draws a new number.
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
    // Runs on a normal exit but not after `abort`, so a failed run leaves its folder in place. The
    // error code keeps the destructor from throwing.
    ~Scratch() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

}  // namespace

const fs::path& ScratchFolder() {
    // Created on the first call and kept until exit, so later calls return the same path.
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
    // Replaces any earlier content. Parent folders are not created, so a name inside a folder that
    // does not exist ends in `Fail`.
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
    // If the duplicate cannot be made, reports keep going to descriptor 2.
    if (kept >= 0) g_reportFd = kept;
    ScratchFolder();
}

void Report(std::string_view message) {
    std::string line(message);
    line += '\n';
    const char* at = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        // `write` may take only part of the line, so the loop goes on with the rest and gives up
        // on an error.
        const ssize_t written = ::write(g_reportFd, at, left);
        if (written <= 0) break;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
}

// The limit counts input bytes, not output characters. A newline becomes \x0a and a backslash is
// doubled, so the two cannot be confused. With a limit of 4000, a text of 5000 bytes ends in
// "...(5000 bytes)".
std::string Escaped(std::string_view text, std::size_t limit) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    if (text.size() > limit) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

// The second text is left out when empty. The abort is what libFuzzer records as a crash, keeping
// the input that caused it.
void Fail(std::string_view what, std::string_view first, std::string_view second) {
    std::string message = "ROUND TRIP FAILURE: ";
    message += what;
    message += "\n  first:  \"" + Escaped(first, 4000) + "\"";
    if (!second.empty()) message += "\n  second: \"" + Escaped(second, 4000) + "\"";
    Report(message);
    std::abort();
}

}  // namespace Fuzz
