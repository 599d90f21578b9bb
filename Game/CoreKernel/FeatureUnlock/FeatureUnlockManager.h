#pragma once

#include <memory>
#include <string>

#include "Core/Admin/CheatAction.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockProfile.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Requirements {
class RequirementChecker;
}

namespace Game::CoreKernel::FeatureUnlock {

// Decides and remembers which features are open. It never evaluates on its own: features
// ask at their own moments, and whoever asked unlocks after presenting it. Ids compare as
// exact text; every lookup by id takes the first config in settings order. The profile
// record is fetched at each use. Main thread.
class FeatureUnlockManager {
public:
    void Inject(Engine::Container::Injector& injector);

    bool IsUnlocked(const std::string& id) const;
    // Not unlocked yet and its config's requirements hold now (no config: false).
    bool ShouldBeUnlocked(const std::string& id) const;
    // Stores a record (no test for an existing one: callers ask first), then sends
    // "FeatureUnlockEvent.UNLOCKED" synchronously.
    void Unlock(const std::string& id);
    // Forgets every unlock; nothing is announced.
    void Clear();
    // The first config by unlock level (stable) above the level.
    bool TryGetNextFeature(int level, std::shared_ptr<IFeatureUnlockConfig>& nextFeature) const;
    bool TryGetUnlockLevel(const std::string& id, int& unlockLevel) const;
    // The highest-level config strictly below the feature's level (the first among equals).
    std::shared_ptr<IFeatureUnlockConfig> GetPrevFeature(const IFeatureUnlockConfig* feature) const;
    template <class TConfig>
    std::shared_ptr<TConfig> GetUnlockConfig(const std::string& id) const {
        return std::dynamic_pointer_cast<TConfig>(FindConfig(id));
    }
    // Unlocks every locked config in settings order (one event each).
    Core::Admin::CheatAction UnlockAll();

    const FeatureUnlockSettings& Settings() const { return *_settings; }

private:
    std::shared_ptr<IFeatureUnlockConfig> FindConfig(const std::string& id) const;
    std::shared_ptr<FeatureUnlockProfile> Profile() const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<FeatureUnlockSettings> _settings;
    std::shared_ptr<Core::Requirements::RequirementChecker> _checker;
};

}  // namespace Game::CoreKernel::FeatureUnlock
