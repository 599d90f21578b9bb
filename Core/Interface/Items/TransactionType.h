#pragma once

namespace Core::Interface::Items {

// Who pays for a transaction; analytics reads it (Void transactions are not reported).
enum class TransactionType : int {
    Game = 0,
    Free = 1,
    Paid = 2,
    Advt = 3,
    Soft = 4,
    Hard = 5,
    Void = 6,
};

// The type's name, as analytics reports it.
inline const char* ToString(TransactionType type) {
    switch (type) {
        case TransactionType::Game:
            return "Game";
        case TransactionType::Free:
            return "Free";
        case TransactionType::Paid:
            return "Paid";
        case TransactionType::Advt:
            return "Advt";
        case TransactionType::Soft:
            return "Soft";
        case TransactionType::Hard:
            return "Hard";
        case TransactionType::Void:
            return "Void";
    }
    return "Unknown";
}

}  // namespace Core::Interface::Items
