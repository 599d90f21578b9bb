#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/Rechargeable.h"
#include "Core/Items/RechargeableConfig.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ITickable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Events {
class EventDispatcher;
}

namespace Core::Items {

class ItemConfig;
class ItemManager;
class RechargeableProfile;

// One Rechargeable per item, ticked every frame, with its state in the profile's
// RechargeableProfile. The item configurations' rules are registered when the profile
// loads and again on restart. A rule whose item no provider owns is reported once and
// left out; the same rule registered twice (by this manager and by the provider that
// lists it) is kept once without a word; a second, different rule of one item is refused
// with an error. Main thread only.
class RechargeManager final : public Engine::Container::IInjectable,
                              public Engine::Container::ITickable,
                              public Engine::Container::IDisposable,
                              public Core::Events::HandlesEvents<RechargeManager> {
public:
    ~RechargeManager() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
             std::vector<std::shared_ptr<ItemConfig>> configs,
             std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
             std::weak_ptr<ItemManager> itemManager);

    std::shared_ptr<Rechargeable> Get(const Core::Interface::Items::ItemReference& reference) const;
    void Register(const std::vector<RechargeableConfig>& configs, RechargeableProfile& profile);
    void Register(const RechargeableConfig& config, std::shared_ptr<RechargeableRecord> record);
    void Unregister(const std::vector<RechargeableConfig>& configs);
    void Unregister(const RechargeableConfig& config);

    void Tick() override;
    void Dispose() override;

    void OnProfileLoaded();
    void OnRestart();
    static void DeclareHandlers(Core::Events::HandlerTable<RechargeManager>& t);

private:
    std::vector<RechargeableConfig> ConfiguredRules() const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::vector<std::shared_ptr<ItemConfig>> _configs;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::weak_ptr<ItemManager> _itemManager;
    Core::Common::OrderedDictionary<std::string, std::shared_ptr<Rechargeable>> _rechargeables;
};

}  // namespace Core::Items
