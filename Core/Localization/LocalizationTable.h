#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Localization {

// The key table of the current locale, merged from several "key = value" texts.
class LocalizationTable {
public:
    // One key's text and how many loaded definitions of the key there are.
    struct Localization {
        std::string Value;
        int References = 0;
    };

    // Merges a table text; the keys it defined, in line order (repeats included), or nothing
    // for an empty text. A line beginning with "#" is a comment; the first "=" (with any
    // that follow it at once) cuts key from value; both are trimmed; "\n" in a value is a
    // line break. A key already held keeps its first text and counts one more reference.
    std::optional<std::vector<std::string>> Parse(std::string_view text);

    // Drops one reference of each key; a key without references leaves the table.
    void Release(const std::vector<std::string>& keys);

    const Localization* Find(std::string_view key) const;
    void Clear() { _entries.clear(); }
    std::size_t Size() const { return _entries.size(); }

private:
    std::map<std::string, Localization, std::less<>> _entries;
};

}  // namespace Core::Localization
