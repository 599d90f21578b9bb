#pragma once

namespace Game::Interface::Bank {

// Why the shop opens: the player asked (User), or a flow lacks currency (Moar).
enum class BankReason : int { None = 0, User = 1, Moar = 2 };

inline const char* ToString(BankReason reason) {
    switch (reason) {
        case BankReason::User:
            return "User";
        case BankReason::Moar:
            return "Moar";
        case BankReason::None:
            break;
    }
    return "None";
}

}  // namespace Game::Interface::Bank
