#pragma once

namespace Game::Interface::Quillon {

// A stored goal of reaching an amount.
class ICountableGoal {
public:
    virtual ~ICountableGoal() = default;

    // The target amount.
    virtual int Count() const = 0;
};

}  // namespace Game::Interface::Quillon
