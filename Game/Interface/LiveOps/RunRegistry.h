#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Game::Interface::LiveOps {

// The running controllers of a live-ops feature (tournaments, season passes) by id, made by
// the feature's factory. Registrations before `Open` wait in a queue and are carried out then;
// a taken or queued id is refused with a warning and false. Unregistering a queued id ends its
// task cancelled; a registered controller is disposed. Log lines carry the feature's tag.
// Main thread only.
template <class TController, class TProfile, class TConfig, class TParams, class TFactory>
class RunRegistry {
public:
    using Entry = std::pair<std::string, std::shared_ptr<TController>>;

    explicit RunRegistry(std::string tag) : _tag(std::move(tag)) {}

    void SetFactory(std::shared_ptr<TFactory> factory) { _factory = std::move(factory); }
    bool IsReady() const { return _ready; }

    Engine::Tasks::Task<bool> Register(const std::string& id, std::shared_ptr<TProfile> profile,
                                       std::shared_ptr<TConfig> config, std::shared_ptr<TParams> params) {
        if (_ready) return Answer(Create(id, profile, config, params));
        if (std::any_of(_queue.begin(), _queue.end(), [&](const Queued& entry) { return entry.Id == id; })) {
            Engine::Log::Warning(Named(id, config.get(), "is already queued to register!"));
            return Answer(false);
        }
        Engine::Log::Info(Named(id, config.get(), "is queued to register!"));
        auto result = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
        _queue.push_back({id, std::move(profile), std::move(config), std::move(params), result});
        return result->Task();
    }

    // Once: registrations from now on are carried out at once; `first` registers what goes
    // before the queued ones (a catalog's own runs), then the queue is carried out in order.
    void Open(const std::function<void()>& first) {
        if (_ready) return;
        _ready = true;
        if (first) first();
        auto queue = std::move(_queue);
        _queue.clear();
        for (auto& entry : queue)
            entry.Result->TrySetResult(Create(entry.Id, entry.Profile, entry.Config, entry.Params));
    }

    void Unregister(const std::string& id) {
        auto queued =
            std::find_if(_queue.begin(), _queue.end(), [&](const Queued& entry) { return entry.Id == id; });
        if (queued != _queue.end()) {
            // Whoever waits on the registration learns that it will not happen.
            auto result = queued->Result;
            _queue.erase(queued);
            result->TrySetCanceled();
        }
        auto found =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == id; });
        if (found == _entries.end()) return;
        auto controller = found->second;
        _entries.erase(found);
        controller->Dispose();
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<std::shared_ptr<TController>> Controllers() const {
        std::vector<std::shared_ptr<TController>> controllers;
        controllers.reserve(_entries.size());
        for (const auto& entry : _entries) controllers.push_back(entry.second);
        return controllers;
    }

    void Dispose() {
        auto entries = std::move(_entries);
        _entries.clear();
        for (auto& entry : entries) entry.second->Dispose();
        auto queue = std::move(_queue);
        _queue.clear();
        for (auto& entry : queue) entry.Result->TrySetCanceled();
    }

private:
    struct Queued {
        std::string Id;
        std::shared_ptr<TProfile> Profile;
        std::shared_ptr<TConfig> Config;
        std::shared_ptr<TParams> Params;
        std::shared_ptr<Engine::Tasks::CompletionSource<bool>> Result;
    };

    static Engine::Tasks::Task<bool> Answer(bool value) { co_return value; }

    std::string Named(const std::string& id, const TConfig* config, const char* what) const {
        std::string name = config ? config->Reference().AssetName() : std::string();
        if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }))
            name = "unknown";
        return fmt::format("[{}] ({}) {} ({}) {}", _tag, id, name,
                           config ? config->Reference().Guid().value_or("") : "", what);
    }

    bool Create(const std::string& id, const std::shared_ptr<TProfile>& profile,
                const std::shared_ptr<TConfig>& config, const std::shared_ptr<TParams>& params) {
        if (std::any_of(_entries.begin(), _entries.end(),
                        [&](const Entry& entry) { return entry.first == id; })) {
            Engine::Log::Warning(Named(id, config.get(), "is already registered!"));
            return false;
        }
        Engine::Log::Info(Named(id, config.get(), "is registered!"));
        auto controller = _factory ? _factory->Create(profile, config, params) : nullptr;
        if (!controller) {
            Engine::Log::Error("[" + _tag + "] Can not create " + id);
            return false;
        }
        _entries.emplace_back(id, controller);
        controller->Initialize();
        return true;
    }

    std::string _tag;
    std::shared_ptr<TFactory> _factory;
    std::vector<Entry> _entries;
    std::vector<Queued> _queue;
    bool _ready = false;
};

}  // namespace Game::Interface::LiveOps
