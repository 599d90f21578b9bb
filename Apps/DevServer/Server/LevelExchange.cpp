/*
 * Stores levels as JSON files in group folders and serves them through one loading call and two
 * changing calls whose method comes from the path. Group and Level turn ids into encoded paths,
 * and the catalogue decodes the names back while it lists the folders. No level is cached: the
 * disk is the state, and each request holds the mutex from its existence checks to its last write,
 * so that no other request here can come between them. A change ends by answering a freshly read
 * catalogue.
 */
#include "Apps/DevServer/Server/LevelExchange.h"

#include <httplib.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Apps::DevServer {

namespace fs = std::filesystem;

namespace {

constexpr const char* Root = "levels";
constexpr const char* Suffix = ".json";

// Gives -1 for a character that is not a hex digit; DecodeName relies on that to recognise a
// broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

LevelExchange::LevelExchange(const DataStore& data) : _data(data) {
    std::error_code error;
    // An existing file is left alone, so edits to this level survive a restart.
    if (fs::exists(_data.Resolve(Level(SagaGroup, SagaLevel)), error)) return;
    _data.WriteJson(Level(SagaGroup, SagaLevel), {{"groupId", SagaGroup},
                                                  {"id", SagaLevel},
                                                  {"data", {{"Entries", nlohmann::ordered_json::array()}}},
                                                  {"meta", nullptr}});
}

// Works byte by byte: "a b/c" becomes "a%20b%2Fc", and ".." becomes "%2E%2E", which is an ordinary
// name and not the parent folder.
std::string LevelExchange::EncodeName(std::string_view id) {
    std::string name;
    for (const char c : id) {
        // std::isalnum needs a value in the range of unsigned char; a plain char above 127 could
        // be negative.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_') {
            name += c;
        } else {
            name += fmt::format("%{:02X}", byte);
        }
    }
    return name;
}

// Reverses EncodeName, and also accepts lower-case hex digits. A percent sign without two hex
// digits after it stays as it is, so a file put there by hand as "50%.json" is listed as "50%".
std::string LevelExchange::DecodeName(std::string_view name) {
    std::string id;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 &&
            HexValue(name[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the slash.
            id += static_cast<char>(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]));
            i += 2;
        } else {
            id += name[i];
        }
    }
    return id;
}

// The path is relative to the data folder and must go through Resolve before any direct file
// system call. An empty id is refused because it would encode to nothing and name the levels
// folder itself.
fs::path LevelExchange::Group(const std::string& group) const {
    if (group.empty()) throw ClientError(400, "The group id is empty");
    return fs::path(Root) / EncodeName(group);
}

fs::path LevelExchange::Level(const std::string& group, const std::string& level) const {
    if (level.empty()) throw ClientError(400, "The level id is empty");
    // The group "balance" and the level "saga_loop" give "levels/balance/saga_loop.json".
    return Group(group) / (EncodeName(level) + Suffix);
}

void LevelExchange::RequireGroup(const std::string& group) const {
    std::error_code error;
    // With the error code overload a failed lookup counts as no directory and so also ends in the
    // 404.
    if (!fs::is_directory(_data.Resolve(Group(group)), error))
        throw ClientError(404, fmt::format("No group \"{}\"", group));
}

void LevelExchange::RequireLevel(const std::string& group, const std::string& level) const {
    RequireGroup(group);
    std::error_code error;
    if (!fs::is_regular_file(_data.Resolve(Level(group, level)), error))
        throw ClientError(404, fmt::format("No level \"{}\" in the group \"{}\"", level, group));
}

// Takes no lock itself, because its callers already hold _mutex, which is not recursive. A levels
// folder that cannot be opened gives an empty list.
nlohmann::ordered_json LevelExchange::Catalogue() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    std::error_code error;
    const fs::path root = _data.Resolve(Root);
    for (const auto& folder : fs::directory_iterator(root, error)) {
        if (!folder.is_directory()) continue;
        std::vector<std::string> levels;
        for (const auto& file : fs::directory_iterator(folder.path(), error)) {
            const std::string name = file.path().filename().string();
            // Folders and files with another ending are passed over.
            if (!file.is_regular_file() || !name.ends_with(Suffix)) continue;
            levels.push_back(
                DecodeName(name.substr(0, name.size() - std::char_traits<char>::length(Suffix))));
        }
        // Directory order is unspecified; sorting the decoded ids makes the answer the same each
        // time.
        std::sort(levels.begin(), levels.end());
        groups.emplace_back(DecodeName(folder.path().filename().string()), std::move(levels));
    }
    std::sort(groups.begin(), groups.end());
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& [group, levels] : groups) {
        nlohmann::ordered_json entry;
        entry["groupID"] = group;
        entry["levels"] = nlohmann::ordered_json::array();
        for (const auto& level : levels) entry["levels"].push_back({{"groupID", group}, {"levelID", level}});
        data.push_back(std::move(entry));
    }
    return {{"data", std::move(data)}};
}

Reply LevelExchange::Catalogue(const Call&) {
    std::lock_guard lock(_mutex);
    return JsonReply(Catalogue());
}

Reply LevelExchange::Load(const Call& call) {
    const std::string group = call.Parameter("group");
    const std::string level = call.Parameter("level");
    std::lock_guard lock(_mutex);
    // Separates a level that does not exist from one whose file exists but gives no record below.
    RequireLevel(group, level);
    auto record = _data.ReadJson(Level(group, level));
    if (!record)
        throw ClientError(404, fmt::format("The level \"{}\" of \"{}\" could not be read", level, group));
    // Only the "data" member is sent, without the stored ids and other members; a record that
    // lacks it answers null.
    return JsonReply(
        {{"data", record->is_object() && record->contains("data") ? (*record)["data"] : nullptr}});
}

Reply LevelExchange::PostLevel(const Call& call) {
    const std::string method = call.Capture();
    const std::string group = call.Parameter("group");
    const std::string level = call.Parameter("level");
    std::lock_guard lock(_mutex);
    if (method == "create" || method == "save") {
        const auto& body = call.Json();
        if (!body.is_object() || !body.contains("data"))
            throw ClientError(400, "The level record has no \"data\"");
        // Neither method makes a group: an unknown one is a 404.
        RequireGroup(group);
        std::error_code error;
        // Only "create" minds an existing level; "save" overwrites it, or makes it if it is new.
        if (method == "create" && fs::exists(_data.Resolve(Level(group, level)), error))
            throw ClientError(409, fmt::format("The level \"{}\" exists in the group \"{}\"", level, group));
        nlohmann::ordered_json record = body;
        // The ids of the query replace whatever the body says, so a record agrees with the path it
        // is stored under.
        record["groupId"] = group;
        record["id"] = level;
        _data.WriteJson(Level(group, level), record);
    } else if (method == "delete") {
        RequireLevel(group, level);
        _data.Remove(Level(group, level));
    } else if (method == "copy" || method == "move") {
        const std::string target = call.Parameter("target_group");
        RequireLevel(group, level);
        RequireGroup(target);
        std::error_code error;
        // This also refuses a copy or move into the level's own group, since the level is found
        // there.
        if (fs::exists(_data.Resolve(Level(target, level)), error))
            throw ClientError(409, fmt::format("The level \"{}\" exists in the group \"{}\"", level, target));
        auto record = _data.ReadJson(Level(group, level)).value_or(nlohmann::ordered_json::object());
        if (record.is_object()) record["groupId"] = target;
        _data.WriteJson(Level(target, level), record);
        // The original goes only after the copy has been written under the target group.
        if (method == "move") _data.Remove(Level(group, level));
    } else if (method == "rename") {
        const std::string target = call.Parameter("target_level");
        RequireLevel(group, level);
        std::error_code error;
        // Renaming a level to its present id is refused here too.
        if (fs::exists(_data.Resolve(Level(group, target)), error))
            throw ClientError(409, fmt::format("The level \"{}\" exists in the group \"{}\"", target, group));
        auto record = _data.ReadJson(Level(group, level)).value_or(nlohmann::ordered_json::object());
        if (record.is_object()) record["id"] = target;
        _data.WriteJson(Level(group, target), record);
        _data.Remove(Level(group, level));
    } else {
        throw ClientError(404, fmt::format("No level method \"{}\"", method));
    }
    return JsonReply(Catalogue());
}

Reply LevelExchange::PostGroup(const Call& call) {
    const std::string method = call.Capture();
    const std::string group = call.Parameter("group");
    std::lock_guard lock(_mutex);
    std::error_code error;
    if (method == "create") {
        const fs::path folder = _data.Resolve(Group(group));
        if (fs::exists(folder, error)) throw ClientError(409, fmt::format("The group \"{}\" exists", group));
        // Also makes the levels folder when it is not there yet.
        fs::create_directories(folder);
    } else if (method == "delete") {
        RequireGroup(group);
        _data.Remove(Group(group));
    } else if (method == "rename") {
        const std::string target = call.Parameter("new_group");
        RequireGroup(group);
        const fs::path to = _data.Resolve(Group(target));
        if (fs::exists(to, error)) throw ClientError(409, fmt::format("The group \"{}\" exists", target));
        // The records name their group; the files follow the folder.
        for (const auto& file : fs::directory_iterator(_data.Resolve(Group(group)), error)) {
            // The file name is already encoded, so it is used as it stands. Passing it through
            // Level would encode it twice and turn "%20" into "%2520".
            const fs::path name = Group(group) / file.path().filename();
            auto record = _data.ReadJson(name);
            // A file that gives no object is not rewritten, but still moves with the folder.
            if (record && record->is_object()) {
                (*record)["groupId"] = target;
                _data.WriteJson(name, *record);
            }
        }
        // Comes last, because the loop above reads and writes the records under the old folder's
        // path.
        fs::rename(_data.Resolve(Group(group)), to);
    } else {
        throw ClientError(404, fmt::format("No group method \"{}\"", method));
    }
    return JsonReply(Catalogue());
}

}  // namespace Apps::DevServer
