#pragma once

namespace Game::Interface::Bank {

// Flags of one showing of the shop: AutoClose closes it after a purchase; ShowClose gives it
// a close button.
enum class BankOption : int { Undefined = 0, AutoClose = 1, ShowClose = 2 };

constexpr BankOption operator|(BankOption a, BankOption b) {
    return static_cast<BankOption>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BankOption options, BankOption flag) {
    return flag != BankOption::Undefined &&
           (static_cast<int>(options) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Game::Interface::Bank
