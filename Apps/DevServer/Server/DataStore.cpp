/*
 * Reads, replaces, appends to and removes files below one data folder. Operations on a named file
 * first turn the name into a path with Resolve and then hold the mutex while they touch the disk.
 * The mutex is not recursive, so SetAside expects its caller to hold it already, and WriteJson
 * leaves locking to WriteText.
 */
#include "Apps/DevServer/Server/DataStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonSettings.h"
#include "Engine/Log/Log.h"

namespace Apps::DevServer {

namespace fs = std::filesystem;

namespace {

// Loops because write may take fewer bytes than asked: if 6 of 10 go out, the next round sends the
// other 4. On false, part of the text may already be in the file.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

DataStore::DataStore(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

void DataStore::Reset() {
    std::lock_guard lock(_mutex);
    std::error_code error;
    // Deletes what is in the folder but keeps the folder itself. A folder that cannot be listed
    // gives an empty loop, not an exception.
    for (const auto& entry : fs::directory_iterator(_folder, error)) fs::remove_all(entry.path(), error);
}

fs::path DataStore::Resolve(const fs::path& name) const {
    if (name.empty() || name.is_absolute()) throw std::invalid_argument("not a data file name");
    // Compares whole path components, so "a..b" is accepted while "a/../b" is refused. The disk is
    // not consulted; the file need not exist.
    for (const auto& part : name) {
        if (part == ".." || part == ".") throw std::invalid_argument("not a data file name");
    }
    return _folder / name;
}

void DataStore::SetAside(const fs::path& path, std::string_view why) const {
    fs::path aside = path;
    // Appends to the full name: "x.json" becomes "x.json.unreadable". The rename replaces an
    // earlier file set aside under that name.
    aside += ".unreadable";
    std::error_code error;
    fs::rename(path, aside, error);
    Engine::Log::Warning(
        fmt::format("[DevServer] {} could not be read ({}); set aside as {}, its store starts empty",
                    path.string(), why, aside.filename().string()));
}

std::optional<std::string> DataStore::ReadText(const fs::path& name) const {
    const fs::path path = Resolve(name);
    std::lock_guard lock(_mutex);
    std::ifstream in(path, std::ios::binary);
    // Unlike ReadJson, a file that cannot be opened is left in place. An empty file gives an empty
    // string, not nullopt.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::ordered_json> DataStore::ReadJson(const fs::path& name) const {
    const fs::path path = Resolve(name);
    std::lock_guard lock(_mutex);
    std::error_code error;
    // A missing file is the normal first-run case and stays quiet; only one that exists but cannot
    // be used is set aside.
    if (!fs::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetAside(path, "it cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    try {
        nlohmann::ordered_json document;
        Core::Json::JsonDocument::Parse(text.str(), Core::Json::JsonSettings{}.MaxDepth, document);
        return document;
    } catch (const Core::Json::JsonException& exception) {
        SetAside(path, exception.what());
        return std::nullopt;
    }
}

void DataStore::WriteText(const fs::path& name, std::string_view text) const {
    const fs::path path = Resolve(name);
    std::lock_guard lock(_mutex);
    // Lets a name such as "a/b.json" work before its subfolder exists.
    fs::create_directories(path.parent_path());
    // One temporary name per file: writes are serialised here, and one left by a kill is
    // simply written over by the next.
    fs::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("could not write " + path.string());
    // The data is flushed to disk before the rename, so the final name never points to contents
    // still waiting to be written.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code error;
    if (!written) {
        fs::remove(temporary, error);
        throw std::runtime_error("could not write " + path.string());
    }
    // Both names are in the same folder, so the rename swaps the file in one step and readers see
    // either the old or the new contents.
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        throw std::runtime_error("could not replace " + path.string());
    }
}

void DataStore::WriteJson(const fs::path& name, const nlohmann::ordered_json& document) const {
    WriteText(name, document.dump(2));
}

// Writes straight to the end of the file, with no temporary copy. The line should contain no
// newline of its own, or it will read back as several.
void DataStore::AppendLine(const fs::path& name, std::string_view line) const {
    const fs::path path = Resolve(name);
    std::lock_guard lock(_mutex);
    fs::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("could not append to " + path.string());
    std::string text(line);
    text += '\n';
    const bool written = WriteAll(fd, text);
    ::close(fd);
    if (!written) throw std::runtime_error("could not append to " + path.string());
}

bool DataStore::Remove(const fs::path& name) const {
    const fs::path path = Resolve(name);
    std::lock_guard lock(_mutex);
    std::error_code error;
    // Also takes a folder with everything in it; a path that does not exist counts as 0 and gives
    // false.
    return fs::remove_all(path, error) > 0;
}

}  // namespace Apps::DevServer
