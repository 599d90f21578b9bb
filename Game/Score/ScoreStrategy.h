/*
 * Holds the typed config and record of one score strategy and turns scored amounts into item
 * transactions. The constructor narrows both pointers, Inject then supplies the item manager, and
 * from there Collect credits the config's score item. The config pointer doubles as the life flag:
 * once Dispose has cleared it, the listener reports itself killed and Collect does nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/IEventListener.h"
#include "Core/Interface/Items/TransactionType.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Game/Score/IScoreStrategy.h"
#include "Game/Score/InvalidCastException.h"
#include "Game/Score/ScoreConfig.h"
#include "Game/Score/ScoreRecord.h"

namespace Game::Score {

// The base of the strategies of one config and record class. It listens while it holds its
// config; Dispose drops config and record, and the dispatcher then drops its handlers.
template <class TConfig, class TRecord>
class ScoreStrategy : public IScoreStrategy,
                      public Core::Events::IEventListener,
                      public Engine::Container::IInjectable {
public:
    // Throws InvalidCastException when the config or the record is of another class.
    ScoreStrategy(std::shared_ptr<ScoreConfig> config, std::shared_ptr<ScoreRecord> record)
        : _config(Cast<TConfig>(std::move(config), "config")),
          _record(Cast<TRecord>(std::move(record), "record")) {}

    void Inject(Engine::Container::Injector& injector) override {
        _itemManager = injector.Get<Core::Items::ItemManager>();
    }

    bool IsListenerActive() const override { return _config != nullptr; }
    bool IsListenerKilled() const override { return _config == nullptr; }

    Core::Interface::Items::ItemReference ScoreReference() const override {
        return _config ? _config->ScoreReference() : Core::Interface::Items::ItemReference();
    }
    // A default for derived classes to override; Collect takes its amount as an argument and does
    // not read this.
    int Amount() const override { return 1; }

    void Collect(int amount, const std::string& source) override {
        // Covers a call before Inject and one after Dispose; in both cases no transaction is made.
        if (!_itemManager || !_config) return;
        _itemManager->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(ScoreReference(), amount), source));
    }

    void Dispose() override {
        // Flips IsListenerActive and IsListenerKilled together. The item manager stays held, so
        // from here on the config check alone stops Collect.
        _config.reset();
        _record.reset();
    }

    const std::shared_ptr<TConfig>& Config() const { return _config; }
    const std::shared_ptr<TRecord>& Record() const { return _record; }

protected:
    void SetItemManager(std::shared_ptr<Core::Items::ItemManager> itemManager) {
        _itemManager = std::move(itemManager);
    }

private:
    template <class T, class U>
    static std::shared_ptr<T> Cast(std::shared_ptr<U> value, const char* what) {
        // Null passes through without an exception, so a strategy made without a config starts out
        // killed; only an object of another class is refused.
        if (!value) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(std::move(value));
        if (!typed) throw InvalidCastException(std::string("The score ") + what + " is of another class.");
        return typed;
    }

    std::shared_ptr<TConfig> _config;
    std::shared_ptr<TRecord> _record;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
};

}  // namespace Game::Score
