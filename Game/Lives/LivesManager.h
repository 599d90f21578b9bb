#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Items/ConsumablePack.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Lives/ILivesManager.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Items {
class ItemConfig;
class ItemManager;
class Rechargeable;
class RechargeManager;
class TransactionEvent;
}  // namespace Core::Items
namespace Core::Rewards {
class RewardManager;
}

namespace Game::Lives {

class LivesConfig;

// The player's lives: one item of the item model held in four places (held, in play,
// unlimited, and its refill), changed only through item transactions. Keeps no record of its
// own. Main thread only.
class LivesManager final : public Game::Interface::Lives::ILivesManager,
                           public Engine::Container::IInjectable,
                           public Engine::Container::IDisposable,
                           public Core::Events::HandlesEvents<LivesManager>,
                           public std::enable_shared_from_this<LivesManager> {
public:
    static constexpr const char* RestoreDisplayEvent = "lives_restore_display";
    static constexpr const char* RestoreSuccessEvent = "lives_restore_success";
    static constexpr const char* GlobalLivesParameter = "global_lives";

    LivesManager();
    ~LivesManager() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Items::ItemManager> itemManager,
             std::shared_ptr<Core::Items::RechargeManager> rechargeManager,
             std::shared_ptr<Core::Rewards::RewardManager> rewardManager, std::shared_ptr<LivesConfig> config,
             std::shared_ptr<Core::Items::ItemConfig> itemConfig = nullptr,
             std::shared_ptr<Core::Analytics::QAN> analytics = nullptr);

    Core::Interface::Items::ItemReference Lives() const;
    // Null when no refill rule is registered for the lives item.
    std::shared_ptr<Core::Items::Rechargeable> Rechargeable() const;
    int CurrentLives() const override;
    int MaximumLives() const override;
    int MissingLives() const override;
    // The price of one life times the missing lives.
    Core::Items::ConsumablePack RestorePrice() const;
    // Seconds to the next life; -1 when full.
    std::int64_t GetRechargeTime() const;
    // Remaining seconds of unlimited lives; 0 without.
    std::int64_t GetInfiniteTime() const;
    bool HasConsumableLives() const;
    bool HasTransientLives() const override;
    bool HasUnlimitedLives() const override;
    bool HasLives() const override;

    void ConsumeLives() override;
    void RecoverLives() override;
    void ForfeitLives() override;
    // Pays for every missing life and grants them as a stored "restore_lives" reward, behind
    // the reward screen unless silent (`screen` receives it). True when nothing was missing.
    bool RestoreLives(const std::string& source, bool silent,
                      std::shared_ptr<Core::Interface::UI::IUILifecycle>* screen = nullptr);
    void Track(const std::string& event, const std::string& source);
    bool IsInitialized() const { return _initialized; }

    void Initialize();
    void UpdateGlobalLives();
    void OnTransactionComplete(const Core::Items::TransactionEvent& event);
    void Dispose() override;
    static void DeclareHandlers(Core::Events::HandlerTable<LivesManager>& t);

private:
    template <class T>
    std::int32_t Amount() const;
    bool Owned() const;
    Engine::Tasks::Task<> FollowUp(std::int64_t seconds, Engine::Tasks::CancellationToken token);

    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Core::Items::RechargeManager> _rechargeManager;
    std::shared_ptr<Core::Rewards::RewardManager> _rewardManager;
    std::shared_ptr<LivesConfig> _config;
    std::shared_ptr<Core::Items::ItemConfig> _itemConfig;
    std::shared_ptr<Core::Analytics::QAN> _analytics;
    bool _initialized = false;
    // The one pending follow-up of UpdateGlobalLives while lives are unlimited.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _followUp;
};

}  // namespace Game::Lives
