#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Rewards/Reward.h"

namespace Core::Rewards {

// One stored reward, as granted (id, type and payload included), with its grant's source and
// the unix second of the game clock at which it was stored.
class RewardRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    RewardRecord() = default;
    // Stamped now.
    RewardRecord(std::shared_ptr<Core::Rewards::Reward> reward, std::string source);

    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }
    const std::string& Source() const { return _source; }
    std::int64_t Timestamp() const { return _timestamp; }
    void SetTimestamp(std::int64_t timestamp) { Set(_timestamp, timestamp); }
    // The stored reward's id; empty without a reward.
    const std::string& ID() const;

    template <class V>
    void Describe(V& v) {
        v("Reward", _reward);
        v("Source", _source);
        v("Timestamp", _timestamp);
    }

private:
    std::shared_ptr<Core::Rewards::Reward> _reward;
    std::string _source;
    std::int64_t _timestamp = 0;
};

}  // namespace Core::Rewards
