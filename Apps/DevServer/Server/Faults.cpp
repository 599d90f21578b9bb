/*
 * Keeps the armed fault rules and hands them out one answer at a time. Arm and Take share the rule
 * list under one mutex, which Sleep and Hold also use to wait for the stop flag. Stop sets that
 * flag for good, so later waits return at once.
 */
#include "Apps/DevServer/Server/Faults.h"

#include <algorithm>

namespace Apps::DevServer {

bool TryParseFaultKind(std::string_view text, FaultKind& kind) {
    static constexpr std::pair<std::string_view, FaultKind> names[] = {
        {"late", FaultKind::Late}, {"never", FaultKind::Never},     {"status", FaultKind::Status},
        {"cut", FaultKind::Cut},   {"notjson", FaultKind::NotJson},
    };
    for (const auto& [name, value] : names) {
        if (text == name) {
            kind = value;
            return true;
        }
    }
    return false;
}

void Faults::Arm(std::string prefix, Fault fault, int count) {
    std::lock_guard lock(_mutex);
    std::erase_if(_rules, [&](const Rule& rule) { return rule.prefix == prefix; });
    if (count > 0) _rules.push_back({std::move(prefix), fault, count});
}

std::optional<Fault> Faults::Take(std::string_view path) {
    std::lock_guard lock(_mutex);
    Rule* best = nullptr;
    for (Rule& rule : _rules) {
        // A plain text comparison, not by path segment: "/cdn" also matches "/cdnx".
        if (path.substr(0, rule.prefix.size()) != rule.prefix) continue;
        if (!best || rule.prefix.size() > best->prefix.size()) best = &rule;
    }
    if (!best) return std::nullopt;
    const Fault fault = best->fault;
    if (--best->count <= 0) {
        // The prefix is copied because `best` points into the vector whose elements erase_if
        // moves.
        const std::string prefix = best->prefix;
        std::erase_if(_rules, [&](const Rule& rule) { return rule.prefix == prefix; });
    }
    return fault;
}

bool Faults::Sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    // The wait releases the mutex, so other threads can still arm and take faults meanwhile.
    return !_stopped.wait_for(lock, delay, [this] { return _stopping; });
}

void Faults::Hold() {
    std::unique_lock lock(_mutex);
    _stopped.wait(lock, [this] { return _stopping; });
}

void Faults::Stop() {
    std::lock_guard lock(_mutex);
    _stopping = true;
    _stopped.notify_all();
}

}  // namespace Apps::DevServer
