#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Json {

// A version number of two to four non-negative components ("1.4", "1.4.2", "1.4.2.7");
// an absent build or revision is -1 and sorts before 0, so 1.4 < 1.4.0 < 1.4.1.
class Version {
public:
    Version() = default;
    Version(int major, int minor) : _major(major), _minor(minor) {}
    Version(int major, int minor, int build) : _major(major), _minor(minor), _build(build) {}
    Version(int major, int minor, int build, int revision)
        : _major(major), _minor(minor), _build(build), _revision(revision) {}

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Build() const { return _build; }
    int Revision() const { return _revision; }

    // As many components as the version has.
    std::string ToString() const;
    // Two to four components of decimal digits; nothing else.
    static std::optional<Version> TryParse(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    int _build = -1;
    int _revision = -1;
};

}  // namespace Core::Json
