#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Core::Diagnostics {

// The engine's crash-report user metadata: key/value pairs attached to every native crash
// report, in the order they were first set (a later value replaces an earlier one in place).
// The engine layer has no such store yet, so it lives here. Thread-safe.
class CrashReportMetadata {
public:
    void Set(const std::string& key, std::string value);
    // Empty when the key was never set.
    std::string Get(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> Entries() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _entries;
};

}  // namespace Core::Diagnostics
