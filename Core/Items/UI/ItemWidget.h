#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/UI/Hud/Widget.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Items {
class ItemManager;
class TransactionEvent;
}  // namespace Core::Items
namespace Core::UI {
class BurstAnimator;
}
namespace Engine::Animation {
class Animator;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Items::UI {

// The HUD counter of one item: the number the player holds (consumable plus the part in play),
// its icon as the landing point of the item's flights (registered as an anchor under the item's
// GUID while the counter is enabled), and a count to the new number once a transaction of the
// item has completed and the item's flights of that transaction have landed. It does not follow
// "ItemEvent.CHANGED": it shows the number when it first shows and after completed transactions.
class ItemWidget : public Core::UI::Widget,
                   public Core::Events::IEventListener,
                   public Core::Events::HandlesEvents<ItemWidget> {
public:
    // Seconds a count to a new number takes.
    static constexpr float CountDuration = 0.5f;
    // The animator's parameters.
    static const int IS_ACTIVE;
    static const int IS_FULL;
    static const int INSTANT;
    static const int HIGHLIGHT;
    // The canvas sorting layers of the background and of the foreground states.
    static constexpr const char* BackgroundLayer = "HUDForeground";
    static constexpr const char* ForegroundLayer = "UIForeground";

    static void DeclareHandlers(Core::Events::HandlerTable<ItemWidget>& t);
    void Inject(Engine::Container::Injector& injector) override;
    bool IsListenerActive() const override;
    bool IsListenerKilled() const override { return !IsListenerActive(); }

    // The item's GUID; empty for an invalid reference.
    std::string ID() const override;
    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    void SetItem(Core::Interface::Items::ItemReference item) { _item = std::move(item); }
    // Consumable plus transient amount; 0 without an item manager or for an item no one owns.
    int Count() const;
    // The count waiting for its flights to land.
    const std::optional<int>& PendingCount() const { return _count; }
    void UpdateCount(int count, bool instant);

    void OnTransactionComplete(const TransactionEvent& event);

    // The parts of the widget's own tree, held weakly; each but the icon and a number may be
    // missing.
    void SetIcon(const std::shared_ptr<Engine::UI::Image>& icon) { _icon = icon; }
    void SetButtons(const std::shared_ptr<Engine::UI::Button>& thisButton,
                    const std::shared_ptr<Engine::UI::Button>& moarButton) {
        _thisButton = thisButton;
        _moarButton = moarButton;
    }
    void SetAmount(const std::shared_ptr<Engine::UI::Text>& amount) { _amount = amount; }
    void SetBurstAnimator(const std::shared_ptr<Core::UI::BurstAnimator>& burst) { _burstAnimator = burst; }
    void SetStateAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _stateAnimator = animator;
    }
    std::shared_ptr<Engine::UI::Image> Icon() const { return _icon.lock(); }
    std::shared_ptr<Engine::UI::Button> MoarButton() const { return _moarButton.lock(); }
    std::shared_ptr<Engine::UI::Text> Amount() const { return _amount.lock(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdateState(bool instant) override;
    // Once, the first time the widget is enabled with its services injected.
    virtual void OnFirstShow();
    virtual void OnUpdateCount(int /*count*/) {}

    bool Valid() const;
    const std::shared_ptr<Core::Items::ItemManager>& Items() const { return _itemManager; }

private:
    static Engine::Tasks::Task<> AwaitFlights(std::shared_ptr<ItemWidget> self,
                                              Engine::Tasks::Task<> flights);
    void ShowPendingCount();

    Core::Interface::Items::ItemReference _item;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Button> _thisButton;
    std::weak_ptr<Engine::UI::Button> _moarButton;
    std::weak_ptr<Engine::UI::Text> _amount;
    std::weak_ptr<Core::UI::BurstAnimator> _burstAnimator;
    std::weak_ptr<Engine::Animation::Animator> _stateAnimator;
    std::optional<int> _count;

    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
    // The anchor registered at enable, so that disabling removes only its own.
    std::shared_ptr<Engine::Scene::Transform> _anchor;
    bool _injected = false;
    bool _firstShown = false;
};

}  // namespace Core::Items::UI
