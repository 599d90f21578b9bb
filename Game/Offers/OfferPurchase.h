#pragma once

#include <string>

namespace Game::Offers {

// The outcome of a purchase of one of an offer's products.
struct OfferPurchase {
    std::string Product;
    std::string Payload;
    std::string Source;
};

}  // namespace Game::Offers
