#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Offers/OfferPurchase.h"

namespace Core::Analytics {
class QAN;
}

namespace Game::Offers {

// The analytics events of one offer about a purchase: "offer", "product", "payload" and
// "source", in that order. Without analytics it tracks nothing.
class OfferTracker {
public:
    OfferTracker(std::shared_ptr<Core::Analytics::QAN> analytics, std::string offerId)
        : _analytics(std::move(analytics)), _offerId(std::move(offerId)) {}

    void Track(const std::string& event, const OfferPurchase& purchase) const;

private:
    std::shared_ptr<Core::Analytics::QAN> _analytics;
    std::string _offerId;
};

}  // namespace Game::Offers
