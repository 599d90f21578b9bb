#pragma once

namespace Game::Bank {

// The shop window's and the purchasing window's templates, built in code in the look of
// the game.
class BankTemplates {
public:
    BankTemplates() = delete;

    // Registers them (again after a registry reset).
    static void Register();
};

}  // namespace Game::Bank
