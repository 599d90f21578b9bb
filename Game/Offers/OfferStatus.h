#pragma once

namespace Game::Offers {

// The state of one run of an offer, as its record keeps it.
enum class OfferStatus : int {
    Unknown = 0,
    Initial = 10,
    Timeout = 100,
    Applied = 200,
    Success = 300,
    Failure = 400
};

inline const char* ToString(OfferStatus status) {
    switch (status) {
        case OfferStatus::Initial:
            return "Initial";
        case OfferStatus::Timeout:
            return "Timeout";
        case OfferStatus::Applied:
            return "Applied";
        case OfferStatus::Success:
            return "Success";
        case OfferStatus::Failure:
            return "Failure";
        case OfferStatus::Unknown:
            break;
    }
    return "Unknown";
}

// A run that has ended.
inline bool IsFulfilled(OfferStatus status) {
    return status == OfferStatus::Timeout || status == OfferStatus::Applied ||
           status == OfferStatus::Success || status == OfferStatus::Failure;
}

}  // namespace Game::Offers
