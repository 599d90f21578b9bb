#pragma once

namespace Game::Quillon {

// A goal controller that counts towards a target: the count so far, the target and what is
// still missing.
class ICountableGoalController {
public:
    virtual ~ICountableGoalController() = default;
    virtual int Counter() const = 0;
    virtual int Target() const = 0;
    virtual int Remaining() const = 0;
};

}  // namespace Game::Quillon
