#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Items/TransactionType.h"
#include "Core/Items/TransactionContext.h"
#include "Core/Rewards/Reward.h"

namespace Core::Rewards {

// One grant: copies of its rewards (each granted as one transaction), the feature's source
// and where the grant's flights start. No constructor keeps the caller's reward objects, so
// a configured reward (which has no id) gets a fresh id in every model built from it, while
// a stored one keeps its id.
class RewardModel {
public:
    using RewardPtr = std::shared_ptr<Reward>;
    using ContextPtr = std::shared_ptr<Core::Items::TransactionContext>;
    using Type_t = Core::Interface::Items::TransactionType;

    // One reward given this type and payload.
    RewardModel(Type_t type, std::string payload, const RewardPtr& reward, std::string source,
                ContextPtr context = nullptr);
    // One reward per pair, each with the common type and its own payload.
    RewardModel(Type_t type, const std::vector<std::pair<std::string, RewardPtr>>& rewards,
                std::string source, ContextPtr context = nullptr);
    // Each reward keeps its own type and payload (rewards restored from the profile).
    RewardModel(const std::vector<RewardPtr>& rewards, std::string source, ContextPtr context = nullptr);

    const std::vector<RewardPtr>& Rewards() const { return _rewards; }
    const std::string& Source() const { return _source; }
    // Never null: without a given one, an anchor context of the rewards' packs.
    const ContextPtr& Context() const { return _context; }

    // The first non-blank text among the rewards; null when none has one.
    std::optional<std::string> Header() const;
    std::optional<std::string> Notice() const;
    std::optional<std::string> Footer() const;
    // A blank value is ignored; any other is written into every reward.
    void SetHeader(const std::optional<std::string>& value);
    void SetNotice(const std::optional<std::string>& value);
    void SetFooter(const std::optional<std::string>& value);

private:
    void Finish(ContextPtr context);

    std::vector<RewardPtr> _rewards;
    std::string _source;
    ContextPtr _context;
};

}  // namespace Core::Rewards
