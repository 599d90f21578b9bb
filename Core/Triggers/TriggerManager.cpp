/*
 * Maps ids to triggers and forwards Bind and Unbind to the one found. Injection fills the map, and
 * Register and Unregister can change it later. Features name a trigger by its id and need not know
 * its class.
 */
#include "Core/Triggers/TriggerManager.h"

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Triggers {

void TriggerManager::Inject(Engine::Container::Injector& injector) {
    for (auto& trigger : injector.GetAll<Trigger>()) {
        // Of two triggers with the same id, the first one collected is kept.
        if (trigger) Register(trigger->ID(), trigger);
    }
}

void TriggerManager::Register(const std::string& id, std::shared_ptr<Trigger> trigger) {
    if (_triggers.contains(id)) {
        Engine::Log::Warning("[Trigger] Register: " + id + " is already registered!");
        return;
    }
    _triggers.emplace(id, std::move(trigger));
}

void TriggerManager::Unregister(const std::string& id) {
    // Drops only the manager's reference; a trigger owned elsewhere lives on with its bindings and
    // can still fire.
    _triggers.erase(id);
}

void TriggerManager::Bind(const std::string& id, const void* target, Trigger::Callback callback) {
    auto found = _triggers.find(id);
    if (found == _triggers.end()) {
        Engine::Log::Warning("[Trigger] Bind: " + id + " is not registered!");
        return;
    }
    found->second->Bind(target, std::move(callback));
}

void TriggerManager::Unbind(const std::string& id, const void* target) {
    auto found = _triggers.find(id);
    if (found == _triggers.end()) {
        Engine::Log::Warning("[Trigger] Bind: " + id + " is not registered!");
        return;
    }
    found->second->Unbind(target);
}

std::shared_ptr<Trigger> TriggerManager::Get(const std::string& id) const {
    auto found = _triggers.find(id);
    return found == _triggers.end() ? nullptr : found->second;
}

}  // namespace Core::Triggers
