#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Device/Files.h"
#include "Engine/Tasks/Task.h"

namespace Core::Persistence {

// The one way the game reads and writes its own files. Every path is relative to the
// app's data folder (Engine::Device::DataFolder); an absolute path is accepted only when
// it lies inside that folder, so a name that comes from outside can never reach other
// files. Writes are atomic: the data goes to a temporary file beside the target, which is
// flushed to disk and renamed over the target in one step, and the folder is flushed
// after it; a crash at any moment leaves the old or the new file, never a mix or none. The
// first save of a file in a run first removes the temporary files that saves killed in
// earlier runs left beside it, so that on a nearly full disk they cannot take the space
// the new one needs.
//
// Failures are logged once per kind of error ("[Persistence] Exception ({0}) - {1}"; the
// later ones of that kind are only counted) and turned into result values. A missing file
// is no error for the readers. All operations may be called from any thread; two writers
// of the same file at once are not coordinated (each file has one owner that writes it).
class Persistence {
public:
    Persistence() = delete;

    using Filter = std::function<bool(const std::filesystem::path&)>;

    // The data folder, read at each call (tests point it at a scratch folder).
    static std::filesystem::path Root();
    // Root joined with the path. Throws std::invalid_argument ("Path leaves the data
    // folder: {path}") for an empty path, "..", or an absolute path outside the root.
    static std::filesystem::path FullPath(std::string_view path);

    // Whether a file or folder exists there (no error handling: a bad path throws).
    static bool Exists(std::string_view path);

    // Creates the missing folders, writes the text atomically (above); true once the new
    // file is in place. File-system failures (disk full, a folder in the way ...) are
    // logged and give false; a path outside the data folder throws to the caller.
    static bool Save(std::string_view path, std::string_view text);
    // The same with raw bytes; every failure, a bad path included, gives false.
    static bool Save(std::string_view path, std::span<const std::uint8_t> bytes);

    // Renames the source over the target in one atomic step when `override` is set;
    // without it an existing target makes it false and leaves both files.
    static bool Move(std::string_view source, std::string_view target, bool override);
    // Copies a file (through a temporary file, as Save does).
    static bool Copy(std::string_view source, std::string_view target, bool override);
    // Deletes a file (a missing one is no error), or with `directory` a folder and all its
    // content (a missing folder is no error).
    static bool Delete(std::string_view path, bool directory);
    // Deletes what the folder holds (subfolders first, then files) for which the filter is
    // absent or true, keeping the folder itself; a failed entry is logged and skipped.
    static void DeleteDirectoryContent(std::string_view path, const Filter& filter = {});

    // The whole text, or none when the file is missing or cannot be read.
    static std::optional<std::string> Load(std::string_view path);
    // Lines split at "\r\n", "\n" or "\r" (a final line break gives no empty line).
    static std::optional<std::vector<std::string>> LoadLines(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // As Load and LoadLines, reading on a worker thread (WorkerThreads::Shared, joined
    // before the process's statics go); the awaiting task continues on the main thread.
    // Whatever the read throws is reported and gives a failed read.
    static Engine::Tasks::Task<std::optional<std::string>> LoadAsync(std::string path);
    static Engine::Tasks::Task<std::optional<std::vector<std::string>>> LoadLinesAsync(std::string path);

    // Reads telling a missing file from one that exists but cannot be read, so that an
    // owner never replaces a file it failed to read. A failure is logged as the others.
    static Engine::Device::FileLoad Read(std::string_view path);
    static Engine::Tasks::Task<Engine::Device::FileLoad> ReadAsync(std::string_view path);

    // Moves a damaged file out of the way, to "<name>.corrupt-<UTC time>" beside it, so
    // its contents survive for a look; the new path relative to the root, or none when
    // the move failed (logged).
    static std::optional<std::string> SetAside(std::string_view path);

    // Splits text into lines as LoadLines does.
    static std::vector<std::string> SplitLines(std::string_view text);

    // The error table: how often errors of that kind were reported in this run.
    static int ErrorCount(std::string_view kind);
    // Forgets the reported kinds (tests).
    static void ResetErrors();
    // Forgets which targets this run has swept, so that the next save of each sweeps again as
    // the first save of a run does (tests).
    static void ResetSweeps();
    // Logs the failure when its kind is new and counts it (the one reporting step of every
    // operation; other file owners may use it for their own file errors).
    static void Report(std::string_view kind, std::string_view message);
};

}  // namespace Core::Persistence
