/*
 * Holds events in memory and reports them only if the run ends in the background. StoreEvent and
 * CancelEvent change _events alone; OnUnfocus writes the list as JSON and OnFocus removes that
 * file again. Setup reads what is still on disk, the earlier layout first and then the current
 * one, and passes it to QAN. The readers signal bad content by throwing, which Read turns into a
 * log line and no result, so Setup deletes only files it could read.
 */
#include "Core/Analytics/DeferredAnalyticsManager.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Analytics {

using Core::Persistence::Persistence;
using StoredEvents = std::vector<DeferredAnalyticsManager::StoredEvent>;

namespace {

// Events are flat: a deeper document is no file of ours and is refused while parsing.
constexpr int MaxDepth = 8;

// The depth limit and the parser's own errors all derive from std::exception, so Read catches them
// alike. The two layouts nest three and four levels deep, well under the limit.
nlohmann::ordered_json Parse(const std::string& text) {
    return nlohmann::ordered_json::parse(
        text, [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
            if (depth > MaxDepth) throw std::runtime_error("nested too deeply");
            return true;
        });
}

// A number or any other non-string value throws, which makes the whole file unreadable instead of
// sending an altered event.
std::optional<std::string> Text(const nlohmann::ordered_json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<std::string>();
}

// [{"eventName": name, "properties": {key: text, ...}}, ...]
StoredEvents ReadCurrent(const std::string& text) {
    StoredEvents events;
    const auto document = Parse(text);
    if (!document.is_array()) throw std::runtime_error("not a list of events");
    for (const auto& entry : document) {
        // Id keeps its default 0, as events read from disk are sent at once and never join
        // _events.
        DeferredAnalyticsManager::StoredEvent event;
        event.Name = entry.at("eventName").get<std::string>();
        // An event without properties, or with null there, is still valid and is sent with its
        // name alone.
        if (const auto found = entry.find("properties"); found != entry.end() && !found->is_null())
            for (const auto& [key, value] : found->items()) event.Properties.Merge(key, Text(value), false);
        events.push_back(std::move(event));
    }
    return events;
}

// The earlier build's form: [{"Id": n, "Name": name, "Properties": [[key, text], ...]}, ...]
StoredEvents ReadEarlier(const std::string& text) {
    StoredEvents events;
    const auto document = Parse(text);
    if (!document.is_array()) throw std::runtime_error("not a list of events");
    for (const auto& entry : document) {
        DeferredAnalyticsManager::StoredEvent event;
        event.Name = entry.at("Name").get<std::string>();
        // Unlike in the current layout, a missing "Properties" key throws here, and so does a pair
        // with fewer than two elements.
        for (const auto& pair : entry.at("Properties"))
            event.Properties.Merge(pair.at(0).get<std::string>(), Text(pair.at(1)), false);
        events.push_back(std::move(event));
    }
    return events;
}

// The file's events, none for a missing or empty list; an unreadable file is logged.
std::optional<StoredEvents> Read(const char* name, StoredEvents (*read)(const std::string&)) {
    const auto text = Persistence::Load(name);
    if (!text) return std::nullopt;
    try {
        return read(*text);
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("[DeferredAnalytics] {} unreadable: {}", name, error.what()));
        return std::nullopt;
    }
}

}  // namespace

Core::Interface::Setup::SetupAttribute DeferredAnalyticsManager::SetupDeclaration() {
    using Core::Interface::Setup::SetupID;
    return {{SetupID::DeferredAnalytics}, {SetupID::Analytics}};
}

void DeferredAnalyticsManager::DeclareHandlers(Core::Events::HandlerTable<DeferredAnalyticsManager>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::UNFOCUS, &DeferredAnalyticsManager::OnUnfocus, 2147483647)
        .On(ApplicationEventSignal::FOCUS, &DeferredAnalyticsManager::OnFocus, 0);
}

void DeferredAnalyticsManager::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.TryGet<QAN>();
}

Engine::Tasks::Task<bool> DeferredAnalyticsManager::Setup() {
    // An empty list still counts as read, so its file is deleted with nothing sent. Events are
    // handed over before the delete: a kill between the two repeats them instead of losing them.
    if (auto earlier = Read(EARLIER_FILE, &ReadEarlier)) {
        Send(*earlier);
        Persistence::Delete(EARLIER_FILE, false);
    }
    if (auto kept = Read(CACHE_FILE, &ReadCurrent); kept && !kept->empty()) {
        // What this run stored before its set-up stays stored.
        Send(*kept);
        Persistence::Delete(CACHE_FILE, false);
    }
    _setUp = true;
    co_return true;
}

void DeferredAnalyticsManager::Send(const std::vector<StoredEvent>& events) const {
    for (const auto& event : events) {
        if (Core::Common::Constants::Admin()) Engine::Log::Info("[DeferredAnalytics] track " + event.Name);
        if (_analytics) _analytics->LogEvent(event.Name, event.Properties);
    }
}

IDeferredAnalyticsManager::Handle DeferredAnalyticsManager::StoreEvent(
    const std::string& name, const Core::Common::Properties& properties) {
    // Handles start at 1, so 0 never names a kept event.
    const Handle id = _nextId++;
    _events.push_back({id, name, properties});
    return id;
}

void DeferredAnalyticsManager::CancelEvent(Handle handle) {
    std::erase_if(_events, [handle](const StoredEvent& event) { return event.Id == handle; });
}

void DeferredAnalyticsManager::OnUnfocus() {
    if (_events.empty()) return;
    auto document = nlohmann::ordered_json::array();
    for (const auto& event : _events) {
        // A default json value is null; starting from an object writes {} for an event without
        // properties.
        nlohmann::ordered_json properties = nlohmann::ordered_json::object();
        for (const auto& [key, value] : event.Properties)
            properties[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
        // A list of pairs that each begin with a string becomes a JSON object, the shape
        // ReadCurrent expects.
        document.push_back({{"eventName", event.Name}, {"properties", std::move(properties)}});
    }
    if (!Persistence::Save(CACHE_FILE, document.dump()))
        Engine::Log::Warning("[DeferredAnalytics] events not saved");
}

void DeferredAnalyticsManager::OnFocus() {
    // Before the set-up the file still holds the last run's events, unread.
    if (!_setUp) return;
    // The events remain in _events, so the next OnUnfocus writes them again.
    Persistence::Delete(CACHE_FILE, false);
}

}  // namespace Core::Analytics
