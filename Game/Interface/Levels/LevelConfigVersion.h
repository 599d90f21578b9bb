#pragma once

#include <compare>
#include <string>

namespace Game::Interface::Levels {

// A level format version; ordered and compared by its number. Text form "[Version(3)]".
class LevelConfigVersion {
public:
    explicit constexpr LevelConfigVersion(int version = 0) : _version(version) {}
    constexpr int Version() const { return _version; }
    std::string ToString() const { return "[Version(" + std::to_string(_version) + ")]"; }

    friend constexpr bool operator==(LevelConfigVersion, LevelConfigVersion) = default;
    friend constexpr auto operator<=>(LevelConfigVersion, LevelConfigVersion) = default;

private:
    int _version;
};

}  // namespace Game::Interface::Levels
