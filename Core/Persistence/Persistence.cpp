/*
 * Carries out file operations inside the data folder and turns most failures into false or an
 * empty result. A path is first resolved by FullPath, then handed to Files for loading, saving and
 * moving, or to std::filesystem for deleting. Failures end in Report, which logs the first of each
 * kind and counts the rest. Two process-wide tables, the error counts and the set of swept
 * targets, each have their own mutex. Asynchronous loads resolve the path on the calling thread
 * and do only the read on a worker.
 */
#include "Core/Persistence/Persistence.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "Core/Persistence/WorkerThreads.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Persistence {
namespace fs = std::filesystem;
using Engine::Device::FileLoad;
using Engine::Device::FileResult;
using Engine::Device::Files;
using Engine::Device::LoadStatus;

namespace {

// Maps a kind of error to the number of times it was reported. The mutex guards every access to
// the counts.
struct ErrorTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> counts;
};

// The function-local static is built at the first call, and the language makes that construction
// thread-safe, so the table is ready even for a call made during static initialisation.
ErrorTable& Errors() {
    static ErrorTable table;
    return table;
}

// Targets whose leftovers of earlier runs were already swept in this run.
struct SweptTargets {
    std::mutex mutex;
    std::unordered_set<std::string> paths;
};

SweptTargets& Swept() {
    static SweptTargets swept;
    return swept;
}

// The kind of a file-system failure is the system's description of it ("No space left on
// device"): the text after the path that Files puts first.
std::string KindOf(const std::string& error) {
    // Searches from the end because a path may itself contain ": ". For example "/data/a: b/x: No
    // space left on device" gives "No space left on device", so the same failure on different
    // files counts as one kind. Text without a separator is its own kind.
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

void ReportFailure(const FileResult& result) {
    Persistence::Report(KindOf(result.error), result.error);
}

// Call this only inside a catch block, since it reads the exception being handled. The exception's
// type name becomes the kind; when no type name can be found the kind is "unknown".
void ReportCurrentException() {
    const std::exception_ptr error = std::current_exception();
    if (auto type = Engine::Text::ExceptionTypeName(error))
        Persistence::Report(*type, Engine::Text::DescribeException(error));
    else
        Persistence::Report("unknown", "unknown error");
}

// Accepts exactly two forms, because the caller deletes whatever matches. For the target
// "save.json" these are "save.json.tmp" and "save.json.tmp-" followed by eight lower-case hex
// digits, such as "save.json.tmp-0a1b2c3d". Names like "save.json.tmp.bak" or one with upper-case
// digits are left alone.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + ".tmp";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.empty()) return true;
    if (rest.size() != 9 || rest.front() != '-') return false;
    for (char c : rest.substr(1)) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) return false;
    }
    return true;
}

// A save interrupted by a crash leaves its temporary file; the first save of the target in
// a run removes those of earlier runs before it writes its own, because on a nearly full
// disk a leftover can take the very space the new temporary needs. Only once per run: a
// second writer of the same target in this process would be writing its own temporary
// now, and a save that fails removes its own.
void SweepTemporaries(const fs::path& target) {
    {
        // The insert both tests and marks the target in one locked step, so only one caller per
        // target goes on to sweep. The lock ends with this block, before the folder is scanned, so
        // slow disk work does not hold up saves of other targets.
        std::lock_guard lock(Swept().mutex);
        if (!Swept().paths.insert(target.string()).second) return;
    }
    std::error_code error;
    const fs::path folder = target.parent_path();
    const std::string name = target.filename().string();
    // The error-code overloads make a missing or unreadable folder end the loop without throwing.
    // Nothing is reported, and the save that follows still runs.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsTemporaryOf(it->path().filename().string(), name)) {
            // Kept apart from the loop's own error code, so a leftover that cannot be removed does
            // not stop the scan.
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

bool SaveFull(const fs::path& full, std::string_view data) {
    SweepTemporaries(full);
    const FileResult result = Files::Save(full, data);
    if (!result) {
        ReportFailure(result);
        return false;
    }
    return true;
}

// Removes a leading UTF-8 byte order mark, so text loads start at the first real character. The
// casts matter where char is signed: there the byte 0xEF reads as -17 and would never equal 0xEF.
// LoadBytes and Read do not pass through here and keep the mark.
std::string StripBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.erase(0, 3);
    }
    return text;
}

FileLoad ReadFull(const fs::path& full) {
    FileLoad load = Files::Load(full);
    // Only a failed read is reported; a missing file passes through with its own status for the
    // caller to tell apart.
    if (load.status == LoadStatus::Failed) Persistence::Report(KindOf(load.error), load.error);
    return load;
}

FileLoad FailedLoad() {
    FileLoad failed;
    failed.status = LoadStatus::Failed;
    failed.error = "invalid path";
    return failed;
}

// Resolves a path for the readers without throwing. The reason for a rejected path is reported
// here, so callers need only handle the empty result.
std::optional<fs::path> CheckedFullPath(std::string_view path) {
    try {
        return Persistence::FullPath(path);
    } catch (...) {
        ReportCurrentException();
        return std::nullopt;
    }
}

FileLoad ReadChecked(std::string_view path) {
    std::optional<fs::path> full = CheckedFullPath(path);
    if (!full) return FailedLoad();
    return ReadFull(*full);
}

}  // namespace

fs::path Persistence::Root() {
    return Engine::Device::DataFolder::Path();
}

fs::path Persistence::FullPath(std::string_view path) {
    const fs::path given{std::string(path)};
    if (given.is_absolute()) {
        const fs::path root = Root().lexically_normal();
        fs::path normal = given.lexically_normal();
        // The comparison goes by path components, not by text. With the root /data/app,
        // "/data/app/x/../y" becomes "/data/app/y" and passes, while "/data/apple" gives
        // "../apple" and is refused, although it starts with the same characters. A result of "."
        // is the root itself, which is refused too.
        const fs::path relative = normal.lexically_relative(root);
        if (relative.empty() || *relative.begin() == ".." || relative == ".") {
            throw std::invalid_argument("Path leaves the data folder: " + std::string(path));
        }
        return normal;
    }
    return Engine::Device::DataFolder::File(path);
}

bool Persistence::Exists(std::string_view path) {
    return Files::Exists(FullPath(path));
}

bool Persistence::Save(std::string_view path, std::string_view text) {
    return SaveFull(FullPath(path), text);
}

bool Persistence::Save(std::string_view path, std::span<const std::uint8_t> bytes) {
    try {
        // Views the bytes as characters without copying them, so the span must stay valid until
        // the call returns.
        const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return SaveFull(FullPath(path), data);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

bool Persistence::Move(std::string_view source, std::string_view target, bool override) {
    try {
        const fs::path from = FullPath(source);
        const fs::path to = FullPath(target);
        // A missing source gives false without a report, as does an existing target when override
        // is not set.
        if (!Files::Exists(from)) return false;
        if (!override && Files::Exists(to)) return false;
        // One rename replaces the target: there is no moment without a file at the target.
        const FileResult result = Files::Move(from, to);
        if (!result) {
            ReportFailure(result);
            return false;
        }
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

bool Persistence::Copy(std::string_view source, std::string_view target, bool override) {
    try {
        const fs::path from = FullPath(source);
        const fs::path to = FullPath(target);
        if (!Files::Exists(from)) return false;
        if (!override && Files::Exists(to)) return false;
        // Reads the whole file into memory and keeps a byte order mark, so the copy is byte for
        // byte. A failed read was already reported by ReadFull.
        const FileLoad load = ReadFull(from);
        if (!load) return false;
        return SaveFull(to, load.data);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

bool Persistence::Delete(std::string_view path, bool directory) {
    try {
        const fs::path full = FullPath(path);
        std::error_code error;
        if (directory) {
            // A separate code keeps the failed lookup of a missing folder out of the error tested
            // below, so that case still returns true.
            std::error_code missing;
            if (fs::is_directory(full, missing)) fs::remove_all(full, error);
        } else {
            std::error_code kind;
            // symlink_status does not follow links, so a link to a folder is not refused here and
            // the link itself is removed. Without this check fs::remove would also delete an empty
            // folder.
            if (fs::is_directory(fs::symlink_status(full, kind))) {
                // A folder is deleted only when asked for one.
                Report("Is a directory", full.string() + ": Is a directory");
                return false;
            }
            fs::remove(full, error);
        }
        if (error) {
            Report(error.message(), fmt::format("{}: {}", full.string(), error.message()));
            return false;
        }
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

void Persistence::DeleteDirectoryContent(std::string_view path, const Filter& filter) {
    fs::path folder;
    try {
        // Here an empty path means the data folder itself, whereas FullPath throws for one.
        folder = path.empty() ? Root() : FullPath(path);
    } catch (...) {
        ReportCurrentException();
        return;
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;

    // The entries are collected before any is deleted, because it is unspecified whether a
    // directory iterator notices changes made during the walk. The two lists also give the order,
    // folders before files.
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // is_directory follows links, so the symlink test puts a link to a folder among the files.
        // Only the link is then removed, not what it points to.
        std::error_code kind;
        (it->is_directory(kind) && !it->is_symlink(kind) ? folders : files).push_back(it->path());
    }
    // A listing that breaks off is reported, and the entries gathered up to then are still
    // processed.
    if (error) Report(error.message(), fmt::format("{}: {}", folder.string(), error.message()));

    auto remove = [&](const fs::path& entry, bool recursive) {
        try {
            // The filter runs inside the try block, so when it throws, that entry is kept and
            // reported and the others continue. For a subfolder it is asked once, about the folder
            // and not about its content.
            if (filter && !filter(entry)) return;
            std::error_code failed;
            if (recursive) {
                fs::remove_all(entry, failed);
            } else {
                fs::remove(entry, failed);
            }
            if (failed) Report(failed.message(), fmt::format("{}: {}", entry.string(), failed.message()));
        } catch (...) {
            ReportCurrentException();
        }
    };
    for (const fs::path& entry : folders) remove(entry, true);
    for (const fs::path& entry : files) remove(entry, false);
}

std::optional<std::string> Persistence::Load(std::string_view path) {
    FileLoad load = ReadChecked(path);
    if (!load) return std::nullopt;
    return StripBom(std::move(load.data));
}

std::optional<std::vector<std::string>> Persistence::LoadLines(std::string_view path) {
    std::optional<std::string> text = Load(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

std::optional<std::vector<std::uint8_t>> Persistence::LoadBytes(std::string_view path) {
    FileLoad load = ReadChecked(path);
    if (!load) return std::nullopt;
    return std::vector<std::uint8_t>(load.data.begin(), load.data.end());
}

Engine::Device::FileLoad Persistence::Read(std::string_view path) {
    return ReadChecked(path);
}

Engine::Tasks::Task<FileLoad> Persistence::ReadAsync(std::string_view path) {
    // The path is checked here, on the caller's thread, so a bad one fails at once.
    std::optional<fs::path> full = CheckedFullPath(path);
    if (!full) return Engine::Tasks::FromResult(FailedLoad());
    // The task owns the resolved path, because the caller's string view may no longer be valid
    // when the worker runs.
    std::function<FileLoad()> work = [target = std::move(*full)] { return ReadFull(target); };
    std::function<FileLoad(const std::string&)> failed = [](const std::string& error) {
        FileLoad load;
        load.status = LoadStatus::Failed;
        load.error = error;
        return load;
    };
    return WorkerThreads::Shared().Run<FileLoad>(std::move(work), std::move(failed));
}

// Takes the path by value so that the coroutine frame holds its own copy; a view or reference
// could dangle once the coroutine is suspended.
Engine::Tasks::Task<std::optional<std::string>> Persistence::LoadAsync(std::string path) {
    FileLoad load = co_await ReadAsync(path);
    if (!load) co_return std::nullopt;
    co_return StripBom(std::move(load.data));
}

Engine::Tasks::Task<std::optional<std::vector<std::string>>> Persistence::LoadLinesAsync(std::string path) {
    std::optional<std::string> text = co_await LoadAsync(std::move(path));
    if (!text) co_return std::nullopt;
    co_return SplitLines(*text);
}

std::optional<std::string> Persistence::SetAside(std::string_view path) {
    try {
        const fs::path full = FullPath(path);
        std::optional<fs::path> moved = Files::SetAside(full);
        if (!moved) {
            Report("SetAside", fmt::format("{}: the file could not be moved aside", full.string()));
            return std::nullopt;
        }
        // The root is normalised the same way as in FullPath, and the relative result can be
        // passed back to the other methods.
        return moved->lexically_relative(Root().lexically_normal()).string();
    } catch (...) {
        ReportCurrentException();
        return std::nullopt;
    }
}

// Walks the text once, with start at the first character of the current line. "a\r\nb\n" gives "a"
// and "b", "\n\n" gives two empty lines, and empty text gives none.
std::vector<std::string> Persistence::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skips the second half of a "\r\n" pair, which would otherwise add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

int Persistence::ErrorCount(std::string_view kind) {
    std::lock_guard lock(Errors().mutex);
    // Uses find rather than the index operator, so asking about an unknown kind gives 0 without
    // adding it to the table.
    auto it = Errors().counts.find(std::string(kind));
    return it == Errors().counts.end() ? 0 : it->second;
}

void Persistence::ResetErrors() {
    std::lock_guard lock(Errors().mutex);
    Errors().counts.clear();
}

void Persistence::ResetSweeps() {
    std::lock_guard lock(Swept().mutex);
    Swept().paths.clear();
}

void Persistence::Report(std::string_view kind, std::string_view message) {
    {
        std::lock_guard lock(Errors().mutex);
        int& count = Errors().counts[std::string(kind)];
        // The first report of a kind raises the count to 1 and goes on to the log; the second
        // makes it 2 and returns. The lock is released before logging, so other threads can report
        // while the message is written.
        if (++count > 1) return;
    }
    Engine::Log::Error(fmt::format("[Persistence] Exception ({0}) - {1}", kind, message));
}

}  // namespace Core::Persistence
