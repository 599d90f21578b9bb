#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/Helpers/Consumes/IItemConsumptionController.h"
#include "Game/CoreKernel/Helpers/HelperConfig.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Items {
class ItemConfig;
class ItemManager;
}  // namespace Core::Items
namespace Core::UI {
class NoticeController;
class NoticeModel;
class WindowManager;
}  // namespace Core::UI
namespace Game::Interface::Bank {
class IBankManager;
}
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockManager;
}

namespace Game::CoreKernel::Helpers {

class HelpersConfig;
class HelpersStatistics;

// Routes helper items to the game's consumers, sells helpers for currency or an ad, grants
// their unlock supply and queues their unlock windows. It shows at most one refusal or
// locked notice of its own at a time. Lives in the container of the scene that installs
// it. Main thread only.
class HelpersManager final : public Consumes::IItemConsumptionController,
                             public Engine::Container::IInjectable,
                             public Core::Events::HandlesEvents<HelpersManager>,
                             public std::enable_shared_from_this<HelpersManager> {
public:
    static constexpr const char* BuyTrickSource = "buy_trick_";

    static void DeclareHandlers(Core::Events::HandlerTable<HelpersManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    std::shared_ptr<HelperConfig> Get(const Core::Interface::Items::ItemReference& item) const;
    void RegisterConsumer(std::shared_ptr<Consumes::IItemConsumer> consumer) override;

    // Asks the consumers in order; false (and nothing shown) when none takes the item, false
    // with a notice when one refuses it, true when one applies it.
    bool TryApplyHelper(const Core::Interface::Items::ItemReference& item);
    bool IsHelperUnlocked(const HelperConfig* config) const;
    bool TryGetHelperUnlockLevel(const HelperConfig& config, int& level) const;
    void ShowLockedHint();

    // Buys at once with the fast buy set, else through the buy window.
    Engine::Tasks::Task<bool> BuyHelperProcess(Core::Interface::Items::ItemReference item);
    // Shows the buy window and, once it has hidden, answers whether it bought the helper.
    Engine::Tasks::Task<bool> ShowBuyWindow(Core::Interface::Items::ItemReference item);
    // Takes the price and grants the reward for coins, both or neither; true only when both
    // applied. Too little currency opens the shop.
    bool BuyHelper(const Core::Interface::Items::ItemReference& item);
    // Grants the reward for an ad; the caller has checked the ad's result.
    bool BuyHelperForAds(const Core::Interface::Items::ItemReference& item, const std::string& source);
    // Unlocks the helper's feature when it is not unlocked yet, then grants its unlock supply
    // flying from the pack anchors of its items; the feature is stored first, so that an
    // unlock cut short after this point is never presented and granted again.
    bool UnlockHelper(const Core::Interface::Items::ItemReference& item, const std::string& source);

    void OnGameStateChanged();

    const std::shared_ptr<HelpersConfig>& Config() const { return _config; }
    const std::shared_ptr<Core::UI::NoticeModel>& LastNotice() const { return _lastNoticeModel; }

private:
    void ShowNotice(const std::string& key);
    void Send(const char* type, const std::shared_ptr<HelperConfig>& config);

    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Game::Interface::Bank::IBankManager> _bankManager;
    std::shared_ptr<Core::Items::ItemConfig> _itemConfig;
    std::shared_ptr<HelpersConfig> _config;
    std::shared_ptr<HelpersStatistics> _statistics;
    std::shared_ptr<Core::UI::NoticeController> _noticeController;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _actionQueue;
    std::vector<std::shared_ptr<Consumes::IItemConsumer>> _consumers;
    std::shared_ptr<Core::UI::NoticeModel> _lastNoticeModel;
};

}  // namespace Game::CoreKernel::Helpers
