#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Items/TransactionType.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardSettings.h"

namespace Core::Rewards {

// A configured list of packs with its reward-screen settings. A granted copy carries its own
// id (the key of its stored record), transaction type and payload; a configured one has none.
// Copies own their settings, items and packs; entry views are shared.
class Reward {
public:
    using EntryPtr = std::shared_ptr<RewardEntry>;
    using Entries_t = std::vector<EntryPtr>;
    using Type_t = Core::Interface::Items::TransactionType;

    Reward() = default;
    // The list itself becomes the entries.
    explicit Reward(Entries_t entries) : _entries(std::move(entries)) {}
    // One entry per item, each with a clone of the item and no view.
    explicit Reward(const std::vector<std::shared_ptr<RewardItem>>& items);

    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }
    Type_t Type() const { return _type; }
    void SetType(Type_t type) { _type = type; }
    const std::string& Payload() const { return _payload; }
    void SetPayload(std::string payload) { _payload = std::move(payload); }
    const std::shared_ptr<RewardSettings>& Settings() const { return _settings; }
    void SetSettings(std::shared_ptr<RewardSettings> settings) { _settings = std::move(settings); }
    const Entries_t& Entries() const { return _entries; }

    // The settings' fields; null without settings.
    std::optional<std::string> Group() const;
    std::optional<std::string> State() const;
    std::optional<std::string> Header() const;
    std::optional<std::string> Notice() const;
    std::optional<std::string> Footer() const;
    // Create the settings (with an empty state) when there are none.
    void SetHeader(std::optional<std::string> value);
    void SetNotice(std::optional<std::string> value);
    void SetFooter(std::optional<std::string> value);
    RewardSettings& EnsureSettings();

    // The packs of the entries, in order (entries without a pack left out).
    std::vector<Core::Interface::Items::PackPtr> Packs() const;

    // The first pack of kind T for the item; another kind for the same item is skipped.
    template <class T>
    std::shared_ptr<T> Get(const Core::Interface::Items::ItemReference& reference) const {
        for (const auto& entry : _entries) {
            if (!entry) continue;
            auto pack = std::dynamic_pointer_cast<T>(entry->Pack());
            if (pack && pack->Reference() == reference) return pack;
        }
        return nullptr;
    }
    template <class T>
    bool TryGet(const Core::Interface::Items::ItemReference& reference, std::shared_ptr<T>& pack) const {
        pack = Get<T>(reference);
        return pack != nullptr;
    }

    // Keeps a non-empty id, else takes a fresh one.
    std::shared_ptr<Reward> Clone() const;
    // A fresh id, clones of the entries and then `entry` itself.
    std::shared_ptr<Reward> Add(EntryPtr entry) const;
    // A fresh id and clones of the entries, `target` itself at the position of `origin`
    // (found by identity); nothing is replaced when `origin` is not an entry.
    std::shared_ptr<Reward> Replace(const EntryPtr& origin, EntryPtr target) const;
    // Two rewards with fresh ids sharing this reward's entries: those whose pack satisfies
    // the predicate, then the others.
    std::pair<std::shared_ptr<Reward>, std::shared_ptr<Reward>> Split(
        const std::function<bool(const Core::Interface::Items::IPack*)>& predicate) const;

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("Type", _type);
        v("Payload", _payload);
        v("Settings", _settings);
        v("Entries", _entries);
    }

private:
    std::shared_ptr<Reward> CopyWithFreshID() const;

    std::string _id;
    Type_t _type = Type_t::Game;
    std::string _payload;
    std::shared_ptr<RewardSettings> _settings;
    Entries_t _entries;
};

}  // namespace Core::Rewards
