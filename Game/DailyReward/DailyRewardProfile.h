#pragma once

#include <cstdint>

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::DailyReward {

// Where the player stands in the free gift's pool and the chains' pool, the two cooldown ends
// (unix seconds) and the last day's automatic showing (local seconds):
//
//     "DailyRewardProfile": {"LastFreeReward": 0, "LastChainReward": 0, "FreeRewardTimestamp": 0,
//      "ChainRewardTimestamp": 0, "IsFreeRewardCollected": false, "ChainRewardActiveIndex": 0,
//      "LastAutoShow": 0}
class DailyRewardProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    // Registers the record class under its class name; safe to call more than once.
    static void Register();

    std::int32_t LastFreeReward() const { return _lastFreeReward; }
    void SetLastFreeReward(std::int32_t value) { Set(_lastFreeReward, value); }
    std::int32_t LastChainReward() const { return _lastChainReward; }
    void SetLastChainReward(std::int32_t value) { Set(_lastChainReward, value); }
    std::int64_t FreeRewardTimestamp() const { return _freeRewardTimestamp; }
    void SetFreeRewardTimestamp(std::int64_t value) { Set(_freeRewardTimestamp, value); }
    std::int64_t ChainRewardTimestamp() const { return _chainRewardTimestamp; }
    void SetChainRewardTimestamp(std::int64_t value) { Set(_chainRewardTimestamp, value); }
    bool IsFreeRewardCollected() const { return _isFreeRewardCollected; }
    void SetFreeRewardCollected(bool value) { Set(_isFreeRewardCollected, value); }
    std::int32_t ChainRewardActiveIndex() const { return _chainRewardActiveIndex; }
    void SetChainRewardActiveIndex(std::int32_t value) { Set(_chainRewardActiveIndex, value); }
    std::int64_t LastAutoShow() const { return _lastAutoShow; }
    void SetLastAutoShow(std::int64_t value) { Set(_lastAutoShow, value); }

    template <class V>
    void Describe(V& v) {
        v("LastFreeReward", _lastFreeReward);
        v("LastChainReward", _lastChainReward);
        v("FreeRewardTimestamp", _freeRewardTimestamp);
        v("ChainRewardTimestamp", _chainRewardTimestamp);
        v("IsFreeRewardCollected", _isFreeRewardCollected);
        v("ChainRewardActiveIndex", _chainRewardActiveIndex);
        v("LastAutoShow", _lastAutoShow);
    }

private:
    std::int32_t _lastFreeReward = 0;
    std::int32_t _lastChainReward = 0;
    std::int64_t _freeRewardTimestamp = 0;
    std::int64_t _chainRewardTimestamp = 0;
    bool _isFreeRewardCollected = false;
    std::int32_t _chainRewardActiveIndex = 0;
    std::int64_t _lastAutoShow = 0;
};

}  // namespace Game::DailyReward
