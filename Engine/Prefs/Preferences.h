#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Prefs {

// Device preferences: strings, 32-bit integers and floats by key, kept in "prefs.json" of
// a folder (the data folder for the shared instance). Changes stay in memory until Save,
// which replaces the file atomically (temporary file, fsync, rename).
//
// Each key holds one type; a getter of another type answers its default (SetInt("k", 3)
// then GetFloat("k", 1) gives 1). Entries the file holds in other forms are kept and
// written back unchanged. A file that cannot be parsed or read is set aside as
// "prefs.json.corrupt-<time>" and logged, and the store starts empty; it is never
// overwritten unseen. Keys and texts must be valid UTF-8 (std::invalid_argument
// "Preference text is not valid UTF-8"). Floats that are not finite are kept too.
// Thread-safe.
class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    // Reads the file of the folder at once; a missing file is an empty store.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The process-wide store over Engine::Device::DataFolder::Path() as it is at the
    // first call.
    static const std::shared_ptr<Preferences>& Shared();

    bool HasKey(std::string_view key) const;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void Delete(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last save (or the file is
    // missing). False, with the error logged, when the write failed; the changes stay
    // in memory and the next Save tries again.
    bool Save();

    // The keys, sorted.
    std::vector<std::string> Keys() const;
    const std::filesystem::path& FilePath() const { return _path; }

private:
    struct Values;

    void Load();

    std::filesystem::path _path;
    mutable std::mutex _mutex;
    std::unique_ptr<Values> _values;
    bool _dirty = false;
    // Set when a damaged file could not be moved away: saving would destroy it.
    bool _mustNotOverwrite = false;
};

}  // namespace Engine::Prefs
