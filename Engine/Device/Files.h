#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Device {

// Outcome of a file operation: ordinary failures (full disk, missing permission) are
// values with the system's error text, never exceptions.
struct FileResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static FileResult Success() { return {}; }
    static FileResult Failure(std::string error) { return {false, std::move(error)}; }
};

enum class LoadStatus { Loaded, Missing, Failed };

struct FileLoad {
    LoadStatus status = LoadStatus::Missing;
    std::string data;
    std::string error;  // set when Failed

    explicit operator bool() const { return status == LoadStatus::Loaded; }
};

// Whole-file helpers for everything the game keeps on disk. Paths are used as given:
// callers build them from DataFolder::File so that outside names stay inside the data
// folder. Thread-safe as far as the file system is (distinct files from distinct
// threads).
class Files {
public:
    // Reads the whole file. Missing and unreadable are told apart, so that a caller never
    // replaces a file it could not read with a fresh one.
    static FileLoad Load(const std::filesystem::path& path);
    // The contents, or none when the file is missing or unreadable.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Replaces the file atomically: the data goes to a temporary file in the same folder,
    // which is flushed to disk (fsync) and renamed over the target; the folder is synced
    // too. A crash leaves either the old or the new contents, never a mix. Creates the
    // missing parent folders. On failure the target is untouched and no temporary file
    // is left behind.
    static FileResult Save(const std::filesystem::path& path, std::string_view data);

    // Appends and flushes to disk (queue files); creates the file and its folders.
    static FileResult Append(const std::filesystem::path& path, std::string_view data);
    // Cuts the file to the size (0 empties it); a missing file is a failure.
    static FileResult Truncate(const std::filesystem::path& path, std::uintmax_t size = 0);

    // Renames a file or folder, replacing a file at the target; creates the target's
    // folders; copies and deletes when the two lie on different file systems.
    static FileResult Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Deletes a file or a whole folder. Nothing there counts as success.
    static FileResult Delete(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);

    // Moves a damaged file out of the way under "<name>.corrupt-<UTC time>" next to it, so
    // that its contents stay available for a look instead of being overwritten; returns
    // the new path, or none when the rename failed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
};

}  // namespace Engine::Device
