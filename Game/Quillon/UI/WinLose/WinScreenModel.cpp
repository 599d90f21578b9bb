/*
 * Works out what a won level pays and what the screen displays for it. The constructor wraps the
 * base reward, Inject derives the multipliers and bonuses, and the ad and full-board events then
 * each add a separate grant and rebuild the displayed packs. FullBoardFilled and BonusRewards are
 * read inside Inject, so they must be set before it runs.
 */
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

#include <cstddef>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"

namespace Game::Quillon {

namespace {

using Core::Interface::Items::PackPtr;
using Core::Items::PackExtensions;
using Core::Rewards::RewardEntry;

// A copy of the entry granting `pack` instead, with the same look.
std::shared_ptr<RewardEntry> WithPack(const RewardEntry& entry, PackPtr pack) {
    auto copy = entry.Clone();
    if (copy->Item()) copy->Item()->SetPack(std::move(pack));
    return copy;
}

// The entry with its pack times the multiplier; an entry without a pack is copied as it is.
std::shared_ptr<RewardEntry> Multiplied(const RewardEntry& entry, float multiplier) {
    const auto pack = entry.Pack();
    if (!pack) return entry.Clone();
    return WithPack(entry, PackExtensions::Multiply(pack, multiplier));
}

// Each grant gets a payload id of its own, so the base, ad and full-board rewards stay separate
// transactions under one source.
std::shared_ptr<Core::Rewards::RewardModel> Grant(Core::Interface::Items::TransactionType type,
                                                  WinScreenModel::Entries entries) {
    return std::make_shared<Core::Rewards::RewardModel>(
        type, Core::Common::PayloadGenerator::Generate(),
        std::make_shared<Core::Rewards::Reward>(std::move(entries)), WinScreenModel::RewardSource);
}

}  // namespace

WinScreenModel::WinScreenModel(int level, const std::shared_ptr<Core::Rewards::Reward>& reward)
    : WindowModel(Address), _level(level) {
    if (!reward) return;
    _baseReward = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                               Core::Common::PayloadGenerator::Generate(),
                                                               reward, RewardSource);
    // Null entries are dropped here, which is why later loops dereference _baseEntries without a
    // check.
    for (const auto& granted : _baseReward->Rewards())
        for (const auto& entry : granted->Entries())
            if (entry) _baseEntries.push_back(entry);
    _packs = _baseEntries;
}

void WinScreenModel::Inject(Engine::Container::Injector& injector) {
    _config = injector.TryGet<MatchRewardConfig>();
    _checker = injector.TryGet<Core::Requirements::RequirementChecker>();
    _itemConfig = injector.TryGet<Core::Items::ItemConfig>();

    _rewardsMultiplier = 1.f;
    if (_config) {
        _fullBoardMultiplier = _config->FullBoardMultiplier();
        for (const auto& candidate : _config->ConditionalMultipliers()) {
            // The order of the candidates matters, since the first match ends the search. Without
            // a checker only a candidate with no requirements can match.
            if (_checker ? _checker->Check(candidate.Requirements()) : candidate.Requirements().empty()) {
                _rewardsMultiplier = candidate.Multiplier();
                break;
            }
        }
    }

    // The grant holds just the extra part: with a factor of 2, 10 hard currency in the base reward
    // gives 10 more. If the base has no hard currency, the grant exists but has no entries.
    if (FullBoardFilled) {
        Entries bonus;
        for (const auto& entry : _baseEntries) {
            const auto pack = entry->Pack();
            if (pack && _itemConfig && pack->Reference() == _itemConfig->Hard)
                bonus.push_back(Multiplied(*entry, _fullBoardMultiplier - 1.f));
        }
        _fullBoardReward = Grant(Core::Interface::Items::TransactionType::Game, std::move(bonus));
    }

    // Cleared first so that a second Inject does not list the bonus entries twice.
    _bonusPacks.clear();
    for (const auto& model : BonusRewards) {
        if (!model) continue;
        for (const auto& granted : model->Rewards())
            for (const auto& entry : granted->Entries())
                if (entry) _bonusPacks.push_back(entry);
    }
}

WinScreenModel::Entries WinScreenModel::Packs() const {
    Entries all = _packs;
    all.insert(all.end(), _bonusPacks.begin(), _bonusPacks.end());
    return all;
}

void WinScreenModel::OnAdWatched() {
    if (_rewardsMultiplied) return;
    _rewardsMultiplied = true;
    Entries multiplied;
    multiplied.reserve(_baseEntries.size());
    // One result per base entry, in the same order, because UpdatePacks pairs the two lists by
    // index. The factor loses 1 since the base is granted separately: at 3, a pack of 10 adds 20.
    for (const auto& entry : _baseEntries) multiplied.push_back(Multiplied(*entry, _rewardsMultiplier - 1.f));
    _advtReward = Grant(Core::Interface::Items::TransactionType::Advt, std::move(multiplied));
    UpdatePacks();
}

void WinScreenModel::OnFullBoardFilled() {
    if (_fullBoardShown) return;
    // Set even when there is no full-board grant; UpdatePacks then simply adds nothing.
    _fullBoardShown = true;
    UpdatePacks();
}

// Rebuilds from the base entries and not from the last result, so the ad and the full board may
// come in either order and nothing is counted twice.
void WinScreenModel::UpdatePacks() {
    const Entries* advt = _advtReward ? &_advtReward->Rewards().front()->Entries() : nullptr;
    const Entries* full =
        _fullBoardShown && _fullBoardReward ? &_fullBoardReward->Rewards().front()->Entries() : nullptr;
    // The full-board list holds only the hard entries, so it needs its own index: if hard currency
    // is the third base entry, its bonus is still at 0.
    std::size_t nextFull = 0;
    _packs.clear();
    for (std::size_t i = 0; i < _baseEntries.size(); ++i) {
        const auto& entry = _baseEntries[i];
        const auto pack = entry->Pack();
        if (!pack) {
            _packs.push_back(entry);
            continue;
        }
        PackExtensions::Packs parts{pack};
        if (advt && i < advt->size() && (*advt)[i]->Pack()) parts.push_back((*advt)[i]->Pack());
        const bool hard = _itemConfig && pack->Reference() == _itemConfig->Hard;
        if (full && hard && nextFull < full->size()) parts.push_back((*full)[nextFull++]->Pack());
        // Kinds that do not add up (permanent items) show as they are.
        auto sum = PackExtensions::Group(parts);
        // For 10 hard currency, an ad factor of 3 and a full-board factor of 2, the parts 10, 20
        // and 10 group into one pack of 40. A lone part needs no copy.
        _packs.push_back(parts.size() == 1 || sum.size() != 1 ? entry : WithPack(*entry, sum.front()));
    }
}

}  // namespace Game::Quillon
