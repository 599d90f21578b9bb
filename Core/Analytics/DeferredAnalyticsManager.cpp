#include "Core/Analytics/DeferredAnalyticsManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Analytics/QAN.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Analytics {

namespace {

// The file is ours, but a damaged one must not recurse deeply: events are flat.
constexpr int MaxDepth = 8;

bool WithinDepth(const nlohmann::json& node, int depth) {
    if (depth > MaxDepth) return false;
    if (!node.is_structured()) return true;
    return std::all_of(node.begin(), node.end(),
                       [depth](const auto& child) { return WithinDepth(child, depth + 1); });
}

}  // namespace

void DeferredAnalyticsManager::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.TryGet<QAN>();
}

void DeferredAnalyticsManager::Initialize() {
    Load();
    if (_events.empty()) return;
    auto pending = std::move(_events);
    _events.clear();
    if (_analytics)
        for (const auto& event : pending) _analytics->LogEvent(event.Name, event.Properties);
    Save();
}

IDeferredAnalyticsManager::Handle DeferredAnalyticsManager::StoreEvent(
    const std::string& name, const Core::Common::Properties& properties) {
    Load();
    const Handle id = _nextId++;
    _events.push_back({id, name, properties});
    Save();
    return id;
}

void DeferredAnalyticsManager::CancelEvent(Handle handle) {
    Load();
    const auto removed =
        std::erase_if(_events, [handle](const StoredEvent& event) { return event.Id == handle; });
    if (removed > 0) Save();
}

void DeferredAnalyticsManager::Load() {
    if (_loaded) return;
    _loaded = true;
    const auto text = Core::Persistence::Persistence::Load(FileName);
    if (!text) return;
    try {
        const auto document = nlohmann::json::parse(*text);
        if (!document.is_array() || !WithinDepth(document, 0))
            throw std::runtime_error("not a list of events");
        for (const auto& entry : document) {
            StoredEvent event;
            event.Id = entry.at("Id").get<Handle>();
            event.Name = entry.at("Name").get<std::string>();
            for (const auto& pair : entry.at("Properties")) {
                const auto& value = pair.at(1);
                event.Properties.Merge(
                    pair.at(0).get<std::string>(),
                    value.is_null() ? std::optional<std::string>() : value.get<std::string>(), false);
            }
            _nextId = std::max(_nextId, event.Id + 1);
            _events.push_back(std::move(event));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Analytics] Deferred events dropped: {}", error.what()));
        _events.clear();
    }
}

void DeferredAnalyticsManager::Save() const {
    auto document = nlohmann::json::array();
    for (const auto& event : _events) {
        auto properties = nlohmann::json::array();
        for (const auto& [key, value] : event.Properties)
            properties.push_back({key, value ? nlohmann::json(*value) : nlohmann::json()});
        document.push_back({{"Id", event.Id}, {"Name", event.Name}, {"Properties", std::move(properties)}});
    }
    if (!Core::Persistence::Persistence::Save(FileName, document.dump()))
        Engine::Log::Warning("[Analytics] Deferred events not saved");
}

}  // namespace Core::Analytics
