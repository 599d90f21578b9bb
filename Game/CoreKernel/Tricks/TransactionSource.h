#pragma once

namespace Game::CoreKernel::Tricks {

// Sources of the tricks' own transactions; a purchase for the price uses the trick's source name.
struct TransactionSource {
    static constexpr const char* LEVEL_USE = "level_use";
    static constexpr const char* TRICK_PURCHASE = "trick_purchase";
};

}  // namespace Game::CoreKernel::Tricks
