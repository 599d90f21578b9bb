#pragma once

#include <cstdint>
#include <memory>

#include "Game/Offers/OfferStatus.h"

namespace Game::Offers {

class OfferConfig;
class OfferParams;
class OfferRecord;

// Counts a run of an offer on the game clock (with its time-lapse offset): a run lasts the
// timing's Duration from its produce timestamp; 0 lasts until it is fulfilled.
class OfferTimer {
public:
    OfferTimer(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
               std::shared_ptr<OfferParams> params);
    virtual ~OfferTimer() = default;

    const std::shared_ptr<OfferConfig>& Config() const { return _config; }
    const std::shared_ptr<OfferRecord>& Record() const { return _record; }
    const std::shared_ptr<OfferParams>& Params() const { return _params; }

    // Seconds left in the run; 0 once it has expired or when it has no end.
    virtual std::int64_t Countdown() const;
    virtual bool IsExpired() const;
    // Whether the offer holds back others while it runs.
    virtual bool Mutex() const { return _mutex; }
    // Live-ops timers also mark their campaign.
    virtual void SetMutex(bool mutex) { _mutex = mutex; }
    // The fulfil timestamp to store for that status.
    virtual std::int64_t DoFulfill(OfferStatus status);

private:
    std::shared_ptr<OfferConfig> _config;
    std::shared_ptr<OfferRecord> _record;
    std::shared_ptr<OfferParams> _params;
    bool _mutex = false;
};

}  // namespace Game::Offers
