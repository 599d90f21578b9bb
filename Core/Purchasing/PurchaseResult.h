#pragma once

namespace Core::Purchasing {

// How a purchase ended for its caller. Busy: another purchase runs; Unavailable: the store
// is not ready or does not sell the product; Aborted: the player left the purchasing
// window (a payment that arrives later is still granted).
enum class PurchaseResult : int {
    Success = 0,
    Failure = 1,
    Cancelled = 2,
    Busy = 3,
    Unavailable = 4,
    Aborted = 5
};

const char* ToString(PurchaseResult result);

}  // namespace Core::Purchasing
