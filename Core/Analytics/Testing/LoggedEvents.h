#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Analytics/QAN.h"

namespace Core::Analytics::Testing {

struct LoggedParameter {
    std::string name;
    std::string value;
};

struct LoggedEvent {
    std::string name;
    std::vector<LoggedParameter> parameters;

    std::optional<std::string> Value(const std::string& parameter) const {
        for (const auto& each : parameters)
            if (each.name == parameter) return each.value;
        return std::nullopt;
    }
};

// The events logged through services that have no collector (they hold everything they
// log), as tests read them: each with its own properties, in order, service after service
// (one per start of the app). Clearing only moves the start of later reads.
class LoggedEvents {
public:
    LoggedEvents() = default;
    explicit LoggedEvents(std::shared_ptr<const QAN> qan) { Watch(std::move(qan)); }

    void Watch(std::shared_ptr<const QAN> qan) { _watched.push_back({std::move(qan), 0}); }

    std::vector<LoggedEvent> Events() const {
        std::vector<LoggedEvent> events;
        for (const auto& [qan, from] : _watched) {
            const auto& held = qan->Held();
            for (std::size_t i = std::min(from, held.size()); i < held.size(); ++i) {
                if (held[i].type != QAN::LOG_EVENT || !held[i].event) continue;
                LoggedEvent event{*held[i].event, {}};
                for (const auto& [key, value] : held[i].properties)
                    if (value) event.parameters.push_back({key, *value});
                events.push_back(std::move(event));
            }
        }
        return events;
    }
    std::vector<LoggedEvent> EventsNamed(const std::string& name) const {
        auto events = Events();
        std::erase_if(events, [&](const LoggedEvent& event) { return event.name != name; });
        return events;
    }
    void ClearEvents() {
        for (auto& [qan, from] : _watched) from = qan->Held().size();
    }

private:
    std::vector<std::pair<std::shared_ptr<const QAN>, std::size_t>> _watched;
};

}  // namespace Core::Analytics::Testing
