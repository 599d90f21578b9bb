#pragma once

namespace Core::Items {

// Sources of the item model's own transactions; features pass short lowercase words of
// their own.
struct TransactionSource {
    static constexpr const char* ADMIN = "admin";
    static constexpr const char* INITIAL = "initial";
    static constexpr const char* RECHARGE = "recharge";
    static constexpr const char* BANK = "bank";
    static constexpr const char* OFFER = "offer";
};

}  // namespace Core::Items
