#include "Game/Offers/OfferTimer.h"

#include <algorithm>
#include <limits>

#include "Core/Common/Time/TimeMachine.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferProfile.h"

namespace Game::Offers {

OfferTimer::OfferTimer(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                       std::shared_ptr<OfferParams> params)
    : _config(std::move(config)), _record(std::move(record)), _params(std::move(params)) {}

std::int64_t OfferTimer::Countdown() const {
    if (!_config || !_config->Timing || !_record || _config->Timing->Duration <= 0) return 0;
    // The start is stored and may be any value: past the end of the range the run ends there,
    // and a start before it has long expired.
    std::int64_t end = 0;
    if (__builtin_add_overflow(_record->ProduceTimestamp(), _config->Timing->Duration, &end))
        end = std::numeric_limits<std::int64_t>::max();
    std::int64_t left = 0;
    if (__builtin_sub_overflow(end, Core::Common::TimeMachine::NowUnixSeconds(true), &left)) return 0;
    return std::max<std::int64_t>(0, left);
}

bool OfferTimer::IsExpired() const {
    if (!_config || !_config->Timing || !_record || _config->Timing->Duration <= 0) return false;
    return Countdown() == 0;
}

std::int64_t OfferTimer::DoFulfill(OfferStatus) {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

}  // namespace Game::Offers
