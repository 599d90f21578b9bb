/*
 * Builds a grant from clones of the given rewards, then settles where its flights start. The
 * context comes last in every constructor because the default one is computed from the packs of
 * the copies. Text reads take the first usable value in reward order while writes reach every
 * copy, so a text that was set is also the one read back.
 */
#include "Core/Rewards/RewardModel.h"

#include "Core/Items/AnchorContext.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Rewards {

namespace {

bool HasText(const std::optional<std::string>& value) {
    return value && !Engine::Text::IsBlank(*value);
}

// The order of the rewards decides: with a missing header on the first, a blank one on the second
// and "Bonus" on the third, Header() gives "Bonus". An empty list gives nullopt.
template <class Read>
std::optional<std::string> FirstText(const std::vector<RewardModel::RewardPtr>& rewards, Read read) {
    for (const auto& reward : rewards) {
        auto value = read(*reward);
        if (HasText(value)) return value;
    }
    return std::nullopt;
}

}  // namespace

RewardModel::RewardModel(Type_t type, std::string payload, const RewardPtr& reward, std::string source,
                         ContextPtr context)
    : _source(std::move(source)) {
    // A null reward is accepted and leaves a model with no rewards, which still gets its source
    // and context.
    if (reward) {
        auto copy = reward->Clone();
        copy->SetType(type);
        copy->SetPayload(std::move(payload));
        _rewards.push_back(std::move(copy));
    }
    Finish(std::move(context));
}

RewardModel::RewardModel(Type_t type, const std::vector<std::pair<std::string, RewardPtr>>& rewards,
                         std::string source, ContextPtr context)
    : _source(std::move(source)) {
    _rewards.reserve(rewards.size());
    for (const auto& [payload, reward] : rewards) {
        // The payload of a null reward is dropped with it, so three pairs with one null reward
        // give two rewards, and indexes may no longer match the caller's list.
        if (!reward) continue;
        auto copy = reward->Clone();
        copy->SetType(type);
        copy->SetPayload(payload);
        _rewards.push_back(std::move(copy));
    }
    Finish(std::move(context));
}

RewardModel::RewardModel(const std::vector<RewardPtr>& rewards, std::string source, ContextPtr context)
    : _source(std::move(source)) {
    _rewards.reserve(rewards.size());
    for (const auto& reward : rewards)
        if (reward) _rewards.push_back(reward->Clone());
    Finish(std::move(context));
}

// Must run after _rewards is filled, or the default anchor context would receive no packs. A given
// context is kept as it is, without adding the packs to it.
void RewardModel::Finish(ContextPtr context) {
    if (context) {
        _context = std::move(context);
        return;
    }
    auto anchors = std::make_shared<Core::Items::AnchorContext>();
    for (const auto& reward : _rewards) anchors->AddPacks(reward->Packs());
    _context = std::move(anchors);
}

std::optional<std::string> RewardModel::Header() const {
    return FirstText(_rewards, [](const Reward& reward) { return reward.Header(); });
}
std::optional<std::string> RewardModel::Notice() const {
    return FirstText(_rewards, [](const Reward& reward) { return reward.Notice(); });
}
std::optional<std::string> RewardModel::Footer() const {
    return FirstText(_rewards, [](const Reward& reward) { return reward.Footer(); });
}

void RewardModel::SetHeader(const std::optional<std::string>& value) {
    // Because blank values return here, a setter can replace a text but not clear it.
    if (!HasText(value)) return;
    for (const auto& reward : _rewards) reward->SetHeader(value);
}
void RewardModel::SetNotice(const std::optional<std::string>& value) {
    if (!HasText(value)) return;
    for (const auto& reward : _rewards) reward->SetNotice(value);
}
void RewardModel::SetFooter(const std::optional<std::string>& value) {
    if (!HasText(value)) return;
    for (const auto& reward : _rewards) reward->SetFooter(value);
}

}  // namespace Core::Rewards
