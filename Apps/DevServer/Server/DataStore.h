#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Apps::DevServer {

// The server's data folder: what clients sent, one file per store. A file is replaced
// through a temporary file beside it, so a kill during a write leaves the previous one; a
// file that cannot be read is set aside (renamed with a ".unreadable" suffix) with a warning
// and its store starts empty. Safe from several threads.
class DataStore {
public:
    explicit DataStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    // Empties the folder.
    void Reset();

    // The JSON document of the file (relative to the folder), or none when there is none
    // or it could not be read (then it is set aside).
    std::optional<nlohmann::ordered_json> ReadJson(const std::filesystem::path& name) const;
    void WriteJson(const std::filesystem::path& name, const nlohmann::ordered_json& document) const;
    std::optional<std::string> ReadText(const std::filesystem::path& name) const;
    void WriteText(const std::filesystem::path& name, std::string_view text) const;
    // Adds one line at the end of the file in a single write.
    void AppendLine(const std::filesystem::path& name, std::string_view line) const;
    bool Remove(const std::filesystem::path& name) const;

    // The path of `name` in the folder; throws std::invalid_argument for a name that is
    // absolute or climbs out of it.
    std::filesystem::path Resolve(const std::filesystem::path& name) const;

private:
    void SetAside(const std::filesystem::path& path, std::string_view why) const;

    std::filesystem::path _folder;
    mutable std::mutex _mutex;
};

}  // namespace Apps::DevServer
