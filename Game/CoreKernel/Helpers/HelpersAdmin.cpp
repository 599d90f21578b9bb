/*
 * Builds two lists of cheat buttons from the helpers in the scene's config. Inject has to run
 * first, since Cheats reads the helper manager directly; the other services may be missing, and a
 * control then skips the part that needs them. The controls act later, through weak copies of the
 * services and shared pointers to the helper configs. Held amounts change by transactions given to
 * the item manager, not by writing to a pack.
 */
#include "Game/CoreKernel/Helpers/HelpersAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/Helpers/Consumes/IItemConsumer.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/HelpersConfig.h"
#include "Game/CoreKernel/Helpers/HelpersManager.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindowModel.h"

namespace Game::CoreKernel::Helpers {

namespace {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Items = std::vector<std::shared_ptr<CheatItem>>;

// One transaction of type Game changing the held amount of the item by `amount`.
bool Change(Core::Items::ItemManager& items, const ItemReference& item, int amount) {
    // A zero change makes no transaction and answers false, as does an item the manager doesn't
    // know.
    if (amount == 0 || !items.IsRegistered(item)) return false;
    return items.Apply(std::make_shared<Core::Items::Transaction>(
        TransactionType::Game, std::make_shared<Core::Items::ConsumablePack>(item, amount),
        HelpersAdmin::Source));
}

int Held(const Core::Items::ItemManager& items, const ItemReference& item) {
    // An item that isn't registered, or has no pack, counts as 0.
    if (!items.IsRegistered(item)) return 0;
    const auto held = items.Get<Core::Items::ConsumablePack>(item);
    return held ? held->Amount() : 0;
}

}  // namespace

void HelpersAdmin::Inject(Engine::Container::Injector& injector) {
    // Required, unlike the services below, which may stay null.
    _helpers = injector.Get<HelpersManager>();
    _unlocks = injector.TryGet<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    _items = injector.TryGet<Core::Items::ItemManager>();
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
    _consumer = injector.TryGet<Consumes::IItemConsumer>();
}

std::vector<Core::Admin::CheatList> HelpersAdmin::Cheats() {
    // The controls hold the services weakly: a list kept after the scene is gone does nothing.
    const std::weak_ptr<HelpersManager> helpers = _helpers;
    const std::weak_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> unlocks = _unlocks;
    const std::weak_ptr<Core::Items::ItemManager> items = _items;
    const std::weak_ptr<Core::Events::EventDispatcher> dispatcher = _dispatcher;
    const std::weak_ptr<Core::UI::WindowManager> windows = _windows;
    const std::weak_ptr<Consumes::IItemConsumer> consumer = _consumer;
    const auto config = _helpers->Config();
    // A copy of the list, so the controls don't need the HelpersConfig object later. Without a
    // config the first list holds just the clear button and the second is empty.
    const auto configs = config ? config->Helpers() : HelpersConfig::Helpers_t{};

    Items cheats;
    cheats.push_back(std::make_shared<Core::Admin::Button>("Clear ALL Unlocks", [unlocks, items, configs] {
        if (auto service = unlocks.lock()) service->Clear();
        // Unlocks and held items are cleared independently, each if its service is still there. A
        // helper with 3 held gets a change of -3; one with 0 gets no transaction.
        if (auto held = items.lock())
            for (const auto& helper : configs)
                if (helper) Change(*held, helper->Item(), -Held(*held, helper->Item()));
        return CheatAction::None;
    }));
    for (const auto& helper : configs) {
        if (!helper) continue;
        cheats.push_back(std::make_shared<Core::Admin::Button>(
            "Unlock: " + helper->AnalyticsName(), [unlocks, dispatcher, helper] {
                // Unlock is called just while the feature is still locked, but the event below
                // goes out on each press.
                if (auto service = unlocks.lock(); service && !service->IsUnlocked(helper->FeatureID()))
                    service->Unlock(helper->FeatureID());
                if (auto events = dispatcher.lock())
                    events->Dispatch(HelperEvent(HelperEvent::UNLOCK, helper));
                return CheatAction::None;
            }));
    }
    for (const auto& helper : configs) {
        if (!helper) continue;
        cheats.push_back(std::make_shared<Core::Admin::Button>(
            "Apply: " + helper->AnalyticsName(), [items, consumer, helper] {
                auto held = items.lock();
                // Grants one item first, so that the consumer has something to take when none is
                // held. From 0 held the grant makes 1, and a consumer that applies the item takes
                // it and leaves 0.
                if (!held || !Change(*held, helper->Item(), 1)) return CheatAction::None;
                const auto applier = consumer.lock();
                const auto answer = applier ? applier->TryApplyItem(helper->Item()) : nullptr;
                // A missing consumer, no answer, None and Failure all lead here, and the granted
                // item is taken back: from 0 held the amount goes to 1 and returns to 0.
                if (!answer || answer->Result() != Consumes::ResultType::Success)
                    Change(*held, helper->Item(), -1);
                return CheatAction::None;
            }));
    }

    Items ui;
    for (const auto& helper : configs) {
        if (!helper) continue;
        ui.push_back(std::make_shared<Core::Admin::Button>(
            "Buy " + helper->AnalyticsName() + " Window", [helpers, helper] {
                // The task is let go, so the cheat returns without waiting for the window's
                // outcome.
                if (auto service = helpers.lock()) service->ShowBuyWindow(helper->Item()).Forget();
                return CheatAction::Hide;
            }));
        ui.push_back(std::make_shared<Core::Admin::Button>(
            "Unlock " + helper->AnalyticsName() + " Window", [windows, helper] {
                // Goes straight to the window manager with a fresh model, while the buy window
                // above is shown by the helper manager.
                if (auto shown = windows.lock())
                    shown->Show(std::make_shared<UnlockBoosterWindowModel>(helper));
                return CheatAction::Hide;
            }));
    }
    return {Core::Admin::CheatList("Helpers", std::move(cheats), 0),
            Core::Admin::CheatList("UI", std::move(ui), 0)};
}

}  // namespace Game::CoreKernel::Helpers
