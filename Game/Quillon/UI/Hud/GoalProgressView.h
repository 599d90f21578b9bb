#pragma once

#include <memory>

#include "Game/Quillon/UI/Hud/GoalProgressViewBase.h"

namespace Game::Quillon {

// A goal progress view over the controllers of one kind (TController): the list's model is the
// goal controller, read through that kind.
template <class TController>
class GoalProgressView : public GoalProgressViewBase {
public:
    using ControllerType = TController;

    // Null when the model is not of that kind.
    std::shared_ptr<TController> Controller() const {
        return std::dynamic_pointer_cast<TController>(Model());
    }
};

}  // namespace Game::Quillon
