#pragma once

namespace Game::Quillon {

// A goal controller that counts towards a target: what is still missing.
class ICountableGoalController {
public:
    virtual ~ICountableGoalController() = default;
    virtual int Remaining() const = 0;
};

}  // namespace Game::Quillon
