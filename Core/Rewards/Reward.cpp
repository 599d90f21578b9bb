/*
 * Builds a reward from items and derives changed copies of it. Clone, Add, Replace and Split leave
 * the source untouched: they start from CopyWithFreshID and then fill in the entries. The first
 * three clone the existing entries, while Split shares them with the source. The text setters are
 * the exception and change the reward in place, creating its settings on first use.
 */
#include "Core/Rewards/Reward.h"

#include <algorithm>

#include "Core/Common/Base/PayloadGenerator.h"

namespace Core::Rewards {

namespace {

// The member pointer selects the text, so one null check serves several getters. A caller cannot
// tell missing settings from an unset text, as both give nullopt.
std::optional<std::string> FieldOf(const std::shared_ptr<RewardSettings>& settings,
                                   std::optional<std::string> RewardSettings::*field) {
    if (!settings) return std::nullopt;
    return (*settings).*field;
}

}  // namespace

Reward::Reward(const std::vector<std::shared_ptr<RewardItem>>& items) {
    _entries.reserve(items.size());
    // A null item still produces an entry, which keeps the entries aligned with the items by
    // index.
    for (const auto& item : items)
        _entries.push_back(std::make_shared<RewardEntry>(item ? item->Clone() : nullptr, nullptr));
}

std::optional<std::string> Reward::Group() const {
    return FieldOf(_settings, &RewardSettings::Group);
}
std::optional<std::string> Reward::State() const {
    if (!_settings) return std::nullopt;
    return _settings->State;
}
std::optional<std::string> Reward::Header() const {
    return FieldOf(_settings, &RewardSettings::Header);
}
std::optional<std::string> Reward::Notice() const {
    return FieldOf(_settings, &RewardSettings::Notice);
}
std::optional<std::string> Reward::Footer() const {
    return FieldOf(_settings, &RewardSettings::Footer);
}

RewardSettings& Reward::EnsureSettings() {
    if (!_settings) _settings = std::make_shared<RewardSettings>();
    return *_settings;
}
void Reward::SetHeader(std::optional<std::string> value) {
    EnsureSettings().Header = std::move(value);
}
void Reward::SetNotice(std::optional<std::string> value) {
    EnsureSettings().Notice = std::move(value);
}
void Reward::SetFooter(std::optional<std::string> value) {
    EnsureSettings().Footer = std::move(value);
}

// Null entries and entries without a pack are skipped, so an index into the result does not match
// an index into the entries.
std::vector<Core::Interface::Items::PackPtr> Reward::Packs() const {
    std::vector<Core::Interface::Items::PackPtr> packs;
    packs.reserve(_entries.size());
    for (const auto& entry : _entries)
        if (entry && entry->Pack()) packs.push_back(entry->Pack());
    return packs;
}

std::shared_ptr<Reward> Reward::CopyWithFreshID() const {
    auto copy = std::make_shared<Reward>();
    copy->_id = Core::Common::PayloadGenerator::Generate();
    copy->_type = _type;
    copy->_payload = _payload;
    // The settings are cloned, not shared; otherwise SetHeader on the copy would change the
    // source's header as well.
    if (_settings) copy->_settings = _settings->Clone();
    return copy;
}

std::shared_ptr<Reward> Reward::Clone() const {
    auto copy = CopyWithFreshID();
    // A clone keeps its source's id, but if that is empty the freshly generated one stays.
    if (!_id.empty()) copy->_id = _id;
    copy->_entries.reserve(_entries.size());
    for (const auto& entry : _entries) copy->_entries.push_back(entry ? entry->Clone() : nullptr);
    return copy;
}

std::shared_ptr<Reward> Reward::Add(EntryPtr entry) const {
    auto copy = CopyWithFreshID();
    copy->_entries.reserve(_entries.size() + 1);
    for (const auto& existing : _entries) copy->_entries.push_back(existing ? existing->Clone() : nullptr);
    // The new entry goes in as passed, without cloning, and the caller's pointer still refers to
    // it.
    copy->_entries.push_back(std::move(entry));
    return copy;
}

std::shared_ptr<Reward> Reward::Replace(const EntryPtr& origin, EntryPtr target) const {
    auto copy = CopyWithFreshID();
    copy->_entries.reserve(_entries.size());
    bool replaced = false;
    for (const auto& existing : _entries) {
        // Matching is by pointer, so origin must come from this very reward; an entry of a clone
        // is not found. Just the first match is swapped: replacing A in [A, B, A] gives the target
        // followed by clones of B and A. A null origin or one not found yields a plain copy with a
        // new id.
        if (!replaced && origin && existing == origin) {
            copy->_entries.push_back(target);
            replaced = true;
        } else {
            copy->_entries.push_back(existing ? existing->Clone() : nullptr);
        }
    }
    return copy;
}

std::pair<std::shared_ptr<Reward>, std::shared_ptr<Reward>> Reward::Split(
    const std::function<bool(const Core::Interface::Items::IPack*)>& predicate) const {
    auto matching = CopyWithFreshID();
    auto others = CopyWithFreshID();
    for (const auto& entry : _entries) {
        // The predicate gets null for a null entry or one without a pack and must cope with it.
        // Entries keep their relative order, and both halves are returned even if one is empty.
        const auto pack = entry ? entry->Pack() : nullptr;
        (predicate(pack.get()) ? matching : others)->_entries.push_back(entry);
    }
    return {matching, others};
}

}  // namespace Core::Rewards
