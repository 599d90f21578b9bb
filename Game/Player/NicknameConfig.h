#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Player {

// The base names of generated nicknames.
//     {"_nicknames": ["Sunny", "Mopper", ...]}
class NicknameConfig {
public:
    template <class V>
    void Describe(V& v) {
        v("_nicknames", _nicknames);
    }

    const std::vector<std::string>& Nicknames() const { return _nicknames; }
    void SetNicknames(std::vector<std::string> nicknames) { _nicknames = std::move(nicknames); }

    // One base name drawn by the engine's shared generator; nothing for an empty list.
    std::optional<std::string> Random() const;

private:
    std::vector<std::string> _nicknames;
};

}  // namespace Game::Player
