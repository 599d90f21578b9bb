#pragma once

#include <cstdint>
#include <string>

namespace Game::Offers {

// What the registration parameters of a live-ops offer tell its views: the id of the
// campaign it belongs to and the seconds the campaign has left.
class ILiveopsOfferParams {
public:
    virtual ~ILiveopsOfferParams() = default;
    virtual std::string Campaign() const = 0;
    virtual std::int64_t Countdown() const = 0;
};

}  // namespace Game::Offers
