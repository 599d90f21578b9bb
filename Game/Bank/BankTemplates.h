#pragma once

namespace Game::Bank {

// The shop window's, the purchasing window's and the shop button's templates, built in code in the look of
// the game.
class BankTemplates {
public:
    BankTemplates() = delete;

    // Registers them (again after a registry reset).
    static void Register();
};

}  // namespace Game::Bank
