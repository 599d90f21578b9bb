/*
 * Keeps key-value preferences in one JSON object in memory and moves it between there and a file.
 * The constructor loads the file; getters and setters then work on the object alone, and Save
 * dumps it back whole, so entries with no getter survive. The public methods that touch the object
 * take the mutex, and setters and deletions that change it raise _dirty, which Save clears after a
 * successful write. _mustNotOverwrite, decided once while loading, blocks Save for the life of the
 * store.
 */
#include "Engine/Prefs/Preferences.h"

#include "Engine/Text/Utf8.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/Log.h"

namespace Engine::Prefs {
namespace {

using Json = nlohmann::json;
using Engine::Device::Files;

// Nesting beyond this marks a damaged or hostile file: our own entries are flat, and
// writing deep trees back would recurse without bound.
constexpr int MaxDepth = 32;

// Non-finite floats have no JSON number form; they are written as {"$float": "NaN"}.
constexpr const char* SpecialFloatKey = "$float";

void RequireUtf8(std::string_view text) {
    if (!Engine::Text::Utf8::IsValid(text)) throw std::invalid_argument("Preference text is not valid UTF-8");
}

// Scans the raw text without recursion, before the parser builds a tree from it. Brackets inside
// strings do not count: {"a": "[["} gives 1, {"a": [1]} gives 2. Malformed text may drive depth
// below zero, which leaves the maximum alone; the parser judges such text afterwards.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// Widening to double is exact, so a stored 0.1f narrows back to the same float. NaN and infinity
// need the object form because the library would dump them as null.
Json FloatToJson(float value) {
    if (std::isnan(value)) return Json{{SpecialFloatKey, "NaN"}};
    if (std::isinf(value)) return Json{{SpecialFloatKey, value > 0 ? "Infinity" : "-Infinity"}};
    return Json(static_cast<double>(value));
}

bool JsonToFloat(const Json& json, float& out) {
    // Whole numbers are refused here, which keeps an entry from SetInt out of GetFloat; a float
    // such as 2 is dumped as 2.0 and so still parses as a float.
    if (json.is_number_float()) {
        out = static_cast<float>(json.get<double>());
        return true;
    }
    if (json.is_object() && json.size() == 1) {
        auto it = json.find(SpecialFloatKey);
        if (it == json.end() || !it->is_string()) return false;
        const auto& text = it->get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

}  // namespace

struct Preferences::Values {
    // Stays a JSON object throughout: Load accepts nothing else, and lookups and inserts by key
    // depend on it.
    Json document = Json::object();
};

Preferences::Preferences(const std::filesystem::path& folder)
    : _path(folder / FileName), _values(std::make_unique<Values>()) {
    Load();
}

// Defined where Values is complete, as unique_ptr needs the full type to destroy it.
Preferences::~Preferences() = default;

const std::shared_ptr<Preferences>& Preferences::Shared() {
    static const std::shared_ptr<Preferences> shared =
        std::make_shared<Preferences>(Engine::Device::DataFolder::Path());
    return shared;
}

void Preferences::Load() {
    Engine::Device::FileLoad load = Files::Load(_path);
    if (load.status == Engine::Device::LoadStatus::Missing) return;

    std::string problem;
    if (load.status == Engine::Device::LoadStatus::Failed) {
        problem = load.error;
    } else if (NestingDepth(load.data) > MaxDepth) {
        problem = "nested too deeply";
    } else {
        // With exceptions off, a syntax error comes back as a discarded value, which also fails
        // is_object.
        Json document = Json::parse(load.data, nullptr, false);
        if (document.is_object()) {
            _values->document = std::move(document);
            return;
        }
        problem = document.is_discarded() ? "not valid JSON" : "not a JSON object";
    }

    // Failed reads land here too, not just bad contents. Once the file is moved, the path is free,
    // and Save writes a new one even when nothing has changed.
    const auto aside = Files::SetAside(_path);
    if (aside) {
        Engine::Log::Error(fmt::format("[Prefs] Damaged preferences file ({}) kept as {}; starting empty",
                                       problem, aside->string()));
    } else {
        _mustNotOverwrite = true;
        Engine::Log::Error(fmt::format(
            "[Prefs] Damaged preferences file ({}) could not be moved aside; it will not be overwritten",
            problem));
    }
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values->document.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values->document.find(key);
    if (it == _values->document.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values->document.find(key);
    if (it == _values->document.end()) return defaultValue;
    // Must come before the signed test, which is also true for unsigned values:
    // 18446744073709551615 read as int64 would turn into -1 and seem to fit.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                                    : defaultValue;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        const bool fits =
            value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(value) : defaultValue;
    }
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values->document.find(key);
    float value = defaultValue;
    if (it == _values->document.end() || !JsonToFloat(*it, value)) return defaultValue;
    return value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Both checks run before anything is touched, so a throw leaves the entry and _dirty as they
    // were.
    RequireUtf8(key);
    RequireUtf8(value);
    std::lock_guard lock(_mutex);
    _values->document[std::string(key)] = std::string(value);
    _dirty = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    RequireUtf8(key);
    std::lock_guard lock(_mutex);
    _values->document[std::string(key)] = static_cast<std::int64_t>(value);
    _dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    RequireUtf8(key);
    std::lock_guard lock(_mutex);
    _values->document[std::string(key)] = FloatToJson(value);
    _dirty = true;
}

void Preferences::Delete(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto it = _values->document.find(key);
    // A missing key leaves _dirty alone, so it causes no write.
    if (it == _values->document.end()) return;
    _values->document.erase(it);
    _dirty = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    if (_values->document.empty()) return;
    _values->document = Json::object();
    _dirty = true;
}

bool Preferences::Save() {
    // Held through the write, so no change can slip in between the dump and the clearing of _dirty
    // and go unsaved.
    std::lock_guard lock(_mutex);
    if (_mustNotOverwrite) {
        Engine::Log::Error(fmt::format("[Prefs] Not saving over the damaged file {}", _path.string()));
        return false;
    }
    if (!_dirty && Files::Exists(_path)) return true;
    // Texts were checked on the way in; replacing keeps a stray byte from a hand-edited
    // file from stopping every later save.
    const std::string text = _values->document.dump(2, ' ', false, Json::error_handler_t::replace);
    if (auto saved = Files::Save(_path, text + "\n"); !saved) {
        Engine::Log::Error(fmt::format("[Prefs] Cannot save preferences: {}", saved.error));
        return false;
    }
    _dirty = false;
    return true;
}

std::vector<std::string> Preferences::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    for (const auto& item : _values->document.items()) keys.push_back(item.key());
    return keys;  // nlohmann's object is a sorted map
}

}  // namespace Engine::Prefs
