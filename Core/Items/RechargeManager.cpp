/*
 * Keeps one running refill per item GUID and drives them from Tick. Rules come from the item
 * configurations on profile load and restart, or from callers of Register; each is joined with a
 * record, checked against the item manager and started. Set or Inject has to run first, since the
 * event handlers read the profile manager and configurations stored there. Unregister and Dispose
 * take a refill out of the map and end its listening.
 */
#include "Core/Items/RechargeManager.h"

#include <fmt/format.h>

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Items {

RechargeManager::~RechargeManager() {
    // A destructor must not throw: what Dispose fails at is logged and dropped.
    try {
        Dispose();
    } catch (...) {
        Engine::Log::Error("[RechargeManager] Dispose failed: " + Engine::Text::DescribeCurrentException());
    }
}

void RechargeManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Interface::Profile::IProfileManager>(), injector.GetAll<ItemConfig>(),
        injector.Get<Core::Events::EventDispatcher>(), injector.Get<ItemManager>());
}

void RechargeManager::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
                          std::vector<std::shared_ptr<ItemConfig>> configs,
                          std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                          std::weak_ptr<ItemManager> itemManager) {
    _profileManager = std::move(profileManager);
    _configs = std::move(configs);
    _dispatcher = std::move(dispatcher);
    _itemManager = std::move(itemManager);
}

void RechargeManager::DeclareHandlers(Core::Events::HandlerTable<RechargeManager>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &RechargeManager::OnProfileLoaded, 0);
    t.On(Core::Events::ApplicationEventSignal::RESTART, &RechargeManager::OnRestart);
}

std::shared_ptr<Rechargeable> RechargeManager::Get(
    const Core::Interface::Items::ItemReference& reference) const {
    std::shared_ptr<Rechargeable> rechargeable;
    _rechargeables.TryGetValue(reference.AssetGUID(), rechargeable);
    return rechargeable;
}

void RechargeManager::Register(const std::vector<RechargeableConfig>& configs, RechargeableProfile& profile) {
    // profile.Get creates a record when the item has none, so the one passed on here is not null.
    for (const auto& config : configs) Register(config, profile.Get(config.Item));
}

void RechargeManager::Register(const RechargeableConfig& config, std::shared_ptr<RechargeableRecord> record) {
    // Rules are compared field by field: the same item with Maximum 5 and then 6 is an error, and
    // the first rule stays in force.
    if (auto existing = Get(config.Item)) {
        if (!(existing->Config() == config))
            Engine::Log::Error(fmt::format("[{0}] Rechargeable for {1} already exists!", "RechargeManager",
                                           config.Item.AssetGUID()));
        return;
    }
    // Reading the stock of an item nobody owns fails; such a rule would fail every frame.
    auto items = _itemManager.lock();
    if (!items || !items->IsRegistered(config.Item)) {
        Engine::Log::Error(
            fmt::format("[RechargeManager] Rechargeable for {0} has no item provider and is skipped",
                        config.Item.AssetGUID()));
        return;
    }
    auto rechargeable = std::make_shared<Rechargeable>(config, std::move(record), _dispatcher, _itemManager);
    _rechargeables.Set(config.Item.AssetGUID(), rechargeable);
    // Start has to follow make_shared: it calls shared_from_this, which needs an owning
    // shared_ptr.
    rechargeable->Start();
}

void RechargeManager::Unregister(const std::vector<RechargeableConfig>& configs) {
    for (const auto& config : configs) Unregister(config);
}

void RechargeManager::Unregister(const RechargeableConfig& config) {
    // Only the item is matched, not the rest of the rule. The local pointer keeps the refill alive
    // after it leaves the map, so Dispose can still run on it.
    auto rechargeable = Get(config.Item);
    if (!rechargeable) return;
    _rechargeables.Remove(config.Item.AssetGUID());
    rechargeable->Dispose();
}

void RechargeManager::Tick() {
    // A grant's handlers may register or unregister rechargeables.
    std::vector<std::shared_ptr<Rechargeable>> current;
    current.reserve(_rechargeables.Count());
    for (const auto& [key, rechargeable] : _rechargeables) current.push_back(rechargeable);
    // A refill disposed earlier in this pass is still in the copy and is skipped here; one
    // registered during the pass waits for the next Tick.
    for (const auto& rechargeable : current)
        if (!rechargeable->IsListenerKilled()) rechargeable->Tick();
}

void RechargeManager::Dispose() {
    // The map is emptied before the refills are disposed, so a repeated call, such as the
    // destructor's, finds nothing to do. The reset is explicit because a moved-from map need not
    // be empty.
    auto all = std::move(_rechargeables);
    _rechargeables = {};
    for (const auto& [key, rechargeable] : all) rechargeable->Dispose();
}

std::vector<RechargeableConfig> RechargeManager::ConfiguredRules() const {
    std::vector<RechargeableConfig> rules;
    for (const auto& config : _configs)
        if (config) rules.insert(rules.end(), config->Rechargeables.begin(), config->Rechargeables.end());
    return rules;
}

void RechargeManager::OnProfileLoaded() {
    if (_profileManager) Register(ConfiguredRules(), *_profileManager->Get<RechargeableProfile>());
}

void RechargeManager::OnRestart() {
    const auto rules = ConfiguredRules();
    // Register leaves an existing refill with an equal rule alone, so without this step it would
    // go on with the record it already holds instead of the one the profile gives now.
    Unregister(rules);
    if (_profileManager) Register(rules, *_profileManager->Get<RechargeableProfile>());
}

}  // namespace Core::Items
