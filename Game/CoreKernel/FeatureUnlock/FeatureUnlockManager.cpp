/*
 * Answers which features are unlocked, ready to unlock, or next and previous by level. The configs
 * come from the settings, and the unlocked ids are records in the player's profile. Queries
 * combine the two, while Unlock writes a record and then sends the event.
 */
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"

#include <algorithm>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockEvent.h"

namespace Game::CoreKernel::FeatureUnlock {

// All four must be bound before the manager is used, since the methods dereference them without
// checks.
void FeatureUnlockManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _settings = injector.Get<FeatureUnlockSettings>();
    _checker = injector.Get<Core::Requirements::RequirementChecker>();
}

// Fetched anew for each call, so the manager keeps no profile pointer that could go stale.
std::shared_ptr<FeatureUnlockProfile> FeatureUnlockManager::Profile() const {
    return _profileManager->Get<FeatureUnlockProfile>();
}

// Skips empty entries. If two configs share an id, the first in settings order wins.
std::shared_ptr<IFeatureUnlockConfig> FeatureUnlockManager::FindConfig(const std::string& id) const {
    for (const auto& config : _settings->ConfigList())
        if (config && config->ID() == id) return config;
    return nullptr;
}

// Looks at the profile records alone, so an id without a config still counts as unlocked once
// recorded.
bool FeatureUnlockManager::IsUnlocked(const std::string& id) const {
    const auto& records = Profile()->Records();
    return std::any_of(records.begin(), records.end(),
                       [&](const FeatureUnlockRecord& r) { return r.ID() == id; });
}

// True means ready but not yet unlocked: a recorded or unknown id gives false. It changes nothing,
// and UnlockLevel is not compared here.
bool FeatureUnlockManager::ShouldBeUnlocked(const std::string& id) const {
    if (IsUnlocked(id)) return false;
    const std::shared_ptr<IFeatureUnlockConfig> config = FindConfig(id);
    if (!config) return false;
    return _checker->Check(config->UnlockRequirements());
}

// Tests neither the requirements nor an earlier unlock, so callers decide that first. A repeated
// call sends the event again.
void FeatureUnlockManager::Unlock(const std::string& id) {
    Profile()->Add(id);
    // The dispatcher may outlive a handler that drops this manager: hold it for the call.
    const std::shared_ptr<Core::Events::EventDispatcher> dispatcher = _dispatcher;
    FeatureUnlockEvent event(FeatureUnlockEvent::UNLOCKED, id);
    // Must stay the last step: a handler may have destroyed this manager by the time it returns.
    dispatcher->Dispatch(event);
}

void FeatureUnlockManager::Clear() {
    Profile()->Clear();
}

// With levels 5, 3, 5 and 8, level 3 gives the first 5, because the config must lie strictly
// above. Unlock state is not considered.
bool FeatureUnlockManager::TryGetNextFeature(int level,
                                             std::shared_ptr<IFeatureUnlockConfig>& nextFeature) const {
    // Clears whatever the caller passed in, so a false result comes with null.
    nextFeature.reset();
    for (const auto& config : _settings->ConfigList()) {
        if (!config || config->UnlockLevel() <= level) continue;
        // The lowest level above; the first in settings order among equals.
        if (!nextFeature || config->UnlockLevel() < nextFeature->UnlockLevel()) nextFeature = config;
    }
    return nextFeature != nullptr;
}

// An unknown id returns false and sets the level to -1, so the caller's old value does not
// survive.
bool FeatureUnlockManager::TryGetUnlockLevel(const std::string& id, int& unlockLevel) const {
    const std::shared_ptr<IFeatureUnlockConfig> config = FindConfig(id);
    unlockLevel = config ? config->UnlockLevel() : -1;
    return config != nullptr;
}

// The mirror of TryGetNextFeature: the highest level strictly below, first in settings order among
// equals. With levels 2, 4, 4 and 7, the feature at 7 gives the first 4, and the one at 2 gives
// null.
std::shared_ptr<IFeatureUnlockConfig> FeatureUnlockManager::GetPrevFeature(
    const IFeatureUnlockConfig* feature) const {
    if (!feature) return nullptr;
    std::shared_ptr<IFeatureUnlockConfig> previous;
    for (const auto& config : _settings->ConfigList()) {
        if (!config || config->UnlockLevel() >= feature->UnlockLevel()) continue;
        if (!previous || config->UnlockLevel() > previous->UnlockLevel()) previous = config;
    }
    return previous;
}

Core::Admin::CheatAction FeatureUnlockManager::UnlockAll() {
    // A copy: a handler of the event may not change the list under the loop, but the
    // settings object is shared.
    const FeatureUnlockSettings::Configs configs = _settings->ConfigList();
    // Asks IsUnlocked again at each step, because a handler may have unlocked a later feature
    // meanwhile. Requirements are ignored.
    for (const auto& config : configs)
        if (config && !IsUnlocked(config->ID())) Unlock(config->ID());
    return Core::Admin::CheatAction::Hide;
}

}  // namespace Game::CoreKernel::FeatureUnlock
