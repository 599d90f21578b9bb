/*
 * Keeps the pairs in a vector searched from the front, with each method holding the one mutex for
 * its whole run.
 */
#include "Core/Diagnostics/CrashReportMetadata.h"

namespace Core::Diagnostics {

void CrashReportMetadata::Set(const std::string& key, std::string value) {
    std::lock_guard lock(_mutex);
    for (auto& [k, v] : _entries) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    _entries.emplace_back(key, std::move(value));
}

std::string CrashReportMetadata::Get(const std::string& key) const {
    std::lock_guard lock(_mutex);
    for (auto& [k, v] : _entries)
        if (k == key) return v;
    return {};
}

std::vector<std::pair<std::string, std::string>> CrashReportMetadata::Entries() const {
    std::lock_guard lock(_mutex);
    // The copy is made before the lock is released, so callers can walk it while Set runs
    // elsewhere.
    return _entries;
}

}  // namespace Core::Diagnostics
