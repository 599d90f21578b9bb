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

}  // namespace Core::Interface::Items
