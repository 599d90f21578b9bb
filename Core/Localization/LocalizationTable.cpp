/*
 * Turns table text into reference-counted entries and takes them back. Parse returns one key for
 * each definition it accepts, and passing that same list to Release takes back the counts of that
 * merge, so a caller has to keep the list for as long as its table is in use.
 */
#include "Core/Localization/LocalizationTable.h"

#include "Core/Common/Base/TextExtensions.h"

namespace Core::Localization {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Key and value parts of a line, cut at the first "=" after the key; the "=" signs that
// lead the line or follow the cut belong to neither part.
bool Cut(std::string_view line, std::string_view& key, std::string_view& value) {
    // For "=a==b=c" begin is 1, cut is 2 and rest is 4, so the key is "a" and the value "b=c";
    // "a=" has no rest and is refused.
    auto begin = line.find_first_not_of('=');
    if (begin == std::string_view::npos) return false;
    auto cut = line.find('=', begin);
    if (cut == std::string_view::npos) return false;
    auto rest = line.find_first_not_of('=', cut);
    if (rest == std::string_view::npos) return false;
    key = line.substr(begin, cut - begin);
    value = line.substr(rest);
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> LocalizationTable::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> keys;
    std::size_t position = 0;
    while (position <= text.size()) {
        auto end = text.find('\n', position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        // "\r\n" ends a line as "\n" does.
        if (!line.empty() && line.back() == '\r' && end < text.size()) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::string_view keyPart, valuePart;
        if (!Cut(line, keyPart, valuePart)) continue;
        std::string key(Trim(keyPart));
        auto found = _entries.find(key);
        if (found != _entries.end()) {
            ++found->second.References;
        } else {
            // Trimming comes before decoding, so a line break written as an escape at the end of a
            // value survives.
            _entries.emplace(key,
                             Localization{Core::Common::TextExtensions::DecodeNewLines(Trim(valuePart)), 1});
        }
        // Repeats are listed too: "a = 1" and "a = 2" in one text give two keys and a count of 2,
        // and Release needs both to bring it to zero.
        keys.push_back(std::move(key));
    }
    return keys;
}

void LocalizationTable::Release(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        auto found = _entries.find(key);
        if (found == _entries.end()) continue;
        if (--found->second.References < 1) _entries.erase(found);
    }
}

// The pointer stays valid while the key is in the table; Release or Clear can end that.
const LocalizationTable::Localization* LocalizationTable::Find(std::string_view key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace Core::Localization
