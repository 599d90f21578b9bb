#pragma once

#include <memory>

namespace Game::Offers {

// Registration parameters of an offer; live-ops offers derive their own.
class OfferParams {
public:
    virtual ~OfferParams() = default;

    static const std::shared_ptr<OfferParams>& DEFAULT() {
        static const auto instance = std::make_shared<OfferParams>();
        return instance;
    }
};

}  // namespace Game::Offers
