#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Game::Player {

// Removes blacklisted words from nicknames. A word starts after an outer splitter ("-",
// "_", ".", a digit, a space) and is compared, in invariant lower case and without inner
// splitters ("-", "_", ".", a space), with the blacklist entries, which match only as
// written in lower case. A word that runs on across splitters still matches a blacklist
// entry written without them ("b-a-d" is "bad").
class NicknameCensor {
public:
    // The blacklist text, one entry per line at "\r\n", "\r" and "\n", empty lines kept.
    void SetCensorship(std::string_view text);
    const std::vector<std::string>& Blacklist() const { return _blacklist; }

    // The source without every blacklisted word it holds (UTF-8 in and out).
    std::string RemoveCensor(std::string_view source) const;
    // True when nothing would be removed.
    bool Validate(std::string_view nickname) const;

private:
    std::vector<std::string> _blacklist;
    // Decoded entries, looked up once per candidate word.
    std::unordered_set<std::u32string> _entries;
};

}  // namespace Game::Player
