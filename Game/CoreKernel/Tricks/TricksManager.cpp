/*
 * Starts, stops and pays for tricks, with at most one active at a time. UseTrick is the entry: it
 * stops the active trick, or finds a handler, makes sure an item is held (buying one if needed)
 * and launches the activation. The item is taken only when the handler reports that the trick was
 * used, so a cancelled run costs none. The active trick and the list of running handlers are
 * separate, because a stopped handler may need time to finish.
 */
#include "Game/CoreKernel/Tricks/TricksManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/CoreKernel/Tricks/TransactionSource.h"
#include "Game/CoreKernel/Tricks/TrickEvent.h"
#include "Game/Interface/Bank/BankEvent.h"

namespace Game::CoreKernel::Tricks {

namespace {

using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string LowerInvariant(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsOf(const ITrickHandler& handler, const TrickConfigData& trick) {
    return typeid(handler) == trick.HandlerType();
}

}  // namespace

// The item config is optional; without it a purchase is recorded with the Game type.
void TricksManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _config = injector.Get<TricksConfig>();
    _itemManager = injector.Get<Core::Items::ItemManager>();
    _itemConfig = injector.TryGet<Core::Items::ItemConfig>();
    _trickHandlers = injector.GetAll<ITrickHandler>();
}

// Activations still suspended see the flag when they resume and end without taking an item or
// sending events.
void TricksManager::Dispose() {
    _disposed = true;
    _activeTrick.reset();
    _running.clear();
    _trickHandlers.clear();
}

// Keeps the config's order and skips entries without data.
std::vector<std::shared_ptr<TrickConfigData>> TricksManager::GetAvailableTricks() const {
    std::vector<std::shared_ptr<TrickConfigData>> tricks;
    if (!_config) return tricks;
    for (const auto& config : _config->Tricks())
        if (config && config->Data()) tricks.push_back(config->Data());
    return tricks;
}

void TricksManager::UseTrick(const std::shared_ptr<TrickConfigData>& trick) {
    if (!trick || _disposed) return;
    if (_activeTrick) {
        // While one trick is active, a tap on another does nothing.
        if (!IsOf(*_activeTrick, *trick)) return;
        // A local copy, because Deactivate may let the run finish and clear _activeTrick before
        // the lines below use it.
        const auto handler = _activeTrick;
        handler->Deactivate();
        Send(TrickEvent::DEACTIVATED, handler);
        if (_activeTrick == handler) _activeTrick.reset();
        return;
    }
    const auto handler = FindHandler(*trick);
    // Nothing is paid for a trick that nothing can carry out.
    if (!handler) {
        Engine::Log::Warning(
            fmt::format("[TricksManager] No handler for trick {0}", trick->AnalyticSourceName()));
        return;
    }
    // A deactivated run that has not ended yet still holds its item.
    if (IsRunning(handler.get())) return;
    // The purchase is tried only when no item is held. If it fails as well, the shop opens and the
    // trick does not start.
    if (!CanConsumeTrick(*trick) && !RefillTrick(*trick)) {
        // Finds the name by pointer identity, so the trick must be the very object held in the
        // config. A config named "Hammer" gives the shop source "buy_trick_hammer".
        const auto name = [&]() -> std::string {
            for (const auto& config : _config->Tricks())
                if (config && config->Data() == trick) return config->Name();
            return {};
        }();
        _dispatcher->Dispatch(Game::Interface::Bank::BankEvent(
            Game::Interface::Bank::BankEvent::SHOW, "buy_trick_" + LowerInvariant(name),
            Game::Interface::Bank::BankReason::User, Game::Interface::Bank::BankOption::Undefined));
        return;
    }
    ActivateHandler(handler).Forget();
}

// Asks whether a change of -1 could apply; nothing is taken here.
bool TricksManager::CanConsumeTrick(const TrickConfigData& trick) const {
    if (!_itemManager || !_itemManager->IsRegistered(trick.Item())) return false;
    return _itemManager->Check(ConsumablePack(trick.Item(), -1), false);
}

// Buys one item as two transactions under one payload. A price of 50 gives a pack of -50 for the
// payment and +1 for the trick. True means the item is now held.
bool TricksManager::RefillTrick(const TrickConfigData& trick) {
    const auto& price = trick.Price();
    if (!_itemManager || !price || !_itemManager->IsRegistered(price->Reference()) ||
        !_itemManager->IsRegistered(trick.Item()))
        return false;
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    const TransactionType type =
        _itemConfig ? _itemConfig->GetType(price->Reference()) : TransactionType::Game;
    auto pay = std::make_shared<Transaction>(
        payload, type, std::make_shared<ConsumablePack>(price->Reference(), -price->Amount()),
        trick.AnalyticSourceName());
    auto grant = std::make_shared<Transaction>(
        payload, type, std::make_shared<ConsumablePack>(trick.Item(), 1), TransactionSource::TRICK_PURCHASE);
    // Both are checked before the price is taken, so a grant that cannot apply costs nothing.
    if (!_itemManager->Check(*pay) || !_itemManager->Check(*grant)) return false;
    if (!_itemManager->Apply(pay)) return false;
    if (_itemManager->Apply(grant)) return true;
    Engine::Log::Error(fmt::format("[TricksManager] The purchase of {0} failed; its price is given back",
                                   trick.AnalyticSourceName()));
    // Returns the price as a copy of its pack, with the amount positive: -50 taken, +50 given
    // back. The result stays false, so the caller opens the shop.
    _itemManager->Apply(std::make_shared<Transaction>(payload, type, std::make_shared<ConsumablePack>(*price),
                                                      trick.AnalyticSourceName()));
    return false;
}

void TricksManager::ConsumeTrick(const TrickConfig& trick) {
    if (!_itemManager || !trick.Data()) return;
    _itemManager->Apply(std::make_shared<Transaction>(
        TransactionType::Game, std::make_shared<ConsumablePack>(trick.Data()->Item(), -1),
        TransactionSource::LEVEL_USE));
}

// Runs one activation from start to end. Holding self keeps the manager alive across the wait, and
// the handler parameter keeps the raw pointer in _running valid.
Engine::Tasks::Task<> TricksManager::ActivateHandler(std::shared_ptr<ITrickHandler> handler) {
    const auto self = shared_from_this();
    _activeTrick = handler;
    _running.push_back(handler.get());
    Send(TrickEvent::ACTIVATED, handler);
    bool used = false;
    std::exception_ptr failure;
    try {
        used = co_await handler->Activate();
    } catch (...) {
        // The failure is kept so that the handler is still removed and DEACTIVATED still sent
        // before it is rethrown. used stays false, so no item is taken.
        failure = std::current_exception();
    }
    // After Dispose the run ends here, and a kept failure is not rethrown.
    if (_disposed) co_return;
    if (const auto it = std::find(_running.begin(), _running.end(), handler.get()); it != _running.end())
        _running.erase(it);
    if (used) {
        for (const auto& config : _config->Tricks()) {
            if (config && config->Data() && IsOf(*handler, *config->Data())) {
                ConsumeTrick(*config);
                // One run takes one item, even if several configs share the handler class.
                break;
            }
        }
        ++_tricksUsedCount;
        Send(TrickEvent::USED, handler);
    }
    // Sent after the item is taken, so buttons that recount on this event read the new amount.
    Send(TrickEvent::DEACTIVATED, handler);
    // If a tap stopped this run early, another trick may have become active since; only this run's
    // own entry is cleared.
    if (_activeTrick == handler) _activeTrick.reset();
    if (failure) std::rethrow_exception(failure);
}

// Returns the first handler of the exact class, or null when there is none.
std::shared_ptr<ITrickHandler> TricksManager::FindHandler(const TrickConfigData& trick) const {
    for (const auto& handler : _trickHandlers)
        if (handler && IsOf(*handler, trick)) return handler;
    return nullptr;
}

// Stays true after a tap has stopped the handler, until its Activate has finished.
bool TricksManager::IsRunning(const ITrickHandler* handler) const {
    return std::find(_running.begin(), _running.end(), handler) != _running.end();
}

void TricksManager::Send(const char* type, const std::shared_ptr<ITrickHandler>& handler) {
    if (_dispatcher) _dispatcher->Dispatch(TrickEvent(type, handler));
}

}  // namespace Game::CoreKernel::Tricks
