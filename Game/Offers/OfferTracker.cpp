/*
 * Builds a new property set for the call, putting the offer id held since construction ahead of
 * the purchase's own fields, and logs it under the caller's event name.
 */
#include "Game/Offers/OfferTracker.h"

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"

namespace Game::Offers {

void OfferTracker::Track(const std::string& event, const OfferPurchase& purchase) const {
    if (!_analytics) return;
    Core::Common::Properties properties;
    properties.Add("offer", _offerId);
    properties.Add("product", purchase.Product);
    properties.Add("payload", purchase.Payload);
    properties.Add("source", purchase.Source);
    _analytics->LogEvent(event, properties);
}

}  // namespace Game::Offers
