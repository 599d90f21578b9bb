#include "Game/Offers/OfferTimer.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferProfile.h"

namespace Game::Offers {

OfferTimer::OfferTimer(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                       std::shared_ptr<OfferParams> params)
    : _config(std::move(config)), _record(std::move(record)), _params(std::move(params)) {}

std::int64_t OfferTimer::Countdown() const {
    if (!_config || !_record || _config->Timing.Duration <= 0) return 0;
    const std::int64_t end = _record->ProduceTimestamp() + _config->Timing.Duration;
    return std::max<std::int64_t>(0, end - Core::Common::TimeMachine::NowUnixSeconds(true));
}

bool OfferTimer::IsExpired() const {
    if (!_config || !_record || _config->Timing.Duration <= 0) return false;
    return Countdown() == 0;
}

std::int64_t OfferTimer::DoFulfill(OfferStatus) {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

}  // namespace Game::Offers
