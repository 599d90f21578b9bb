#pragma once

// Shared pieces of the fuzz targets: a scratch data folder per process, a report channel
// that survives libFuzzer closing stderr (-close_fd_mask=2 silences the game's log), and
// the round-trip failure that aborts the run.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

// The input as text (bytes unchanged).
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// A fresh folder for this process, made the app's data folder, and removed at exit: under
// $FUZZ_SCRATCH_ROOT when set, else on tmpfs when there is one (the readers' fsyncs then
// cost nothing).
const std::filesystem::path& ScratchFolder();
// Empties the scratch folder, keeping it.
void ClearScratchFolder();
// Writes the bytes to the file under the scratch folder.
void WriteScratchFile(std::string_view relative, std::string_view bytes);

// Call from LLVMFuzzerInitialize: keeps a copy of stderr for Report and Fail.
void Initialize();

// A line on the kept stderr.
void Report(std::string_view message);
// Reports what went wrong with the texts involved (escaped) and aborts.
[[noreturn]] void Fail(std::string_view what, std::string_view first, std::string_view second = {});

// The text with bytes outside printable ASCII as \xNN, cut after `limit` bytes.
std::string Escaped(std::string_view text, std::size_t limit = 400);

}  // namespace Fuzz

namespace Fuzz {

// Longer error messages than this quote too much of the input.
inline constexpr std::size_t LongMessage = 256;

// The round trip every target checks: whatever `read` accepts, `write` writes, `read`
// reads that text back and `write` gives the same text again. A refusal of the input is
// fine (any std::exception from the first read); a refusal of the written text, or
// another text, aborts.
template <class Read, class Write>
void CheckRoundTrip(std::string_view input, Read read, Write write) {
    using Value = decltype(read(input));
    Value first{};
    try {
        first = read(input);
    } catch (const std::exception& error) {
        // A refusal quotes at most an excerpt of what it stopped at.
        if (std::string_view(error.what()).size() > LongMessage)
            Fail(std::string("the error message quotes too much: ") + Escaped(error.what()), input);
        return;
    }
    const std::string written = write(first);
    Value second{};
    try {
        second = read(written);
    } catch (const std::exception& error) {
        Fail(std::string("the written text is refused: ") + error.what(), input, written);
    }
    const std::string rewritten = write(second);
    if (rewritten != written) Fail("the text read back writes differently", written, rewritten);
}

}  // namespace Fuzz
