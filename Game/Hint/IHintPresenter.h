#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Game::Hint {

class IHintModel;

// A place in a view where one hint at a time may appear.
class IHintPresenter {
public:
    virtual ~IHintPresenter() = default;

    virtual bool IsShowing() const = 0;
    virtual const std::string& RootID() const = 0;
    // False for a model of a kind the presenter does not show.
    virtual Engine::Tasks::Task<bool> Show(std::shared_ptr<IHintModel> model) = 0;
    virtual void Hide() = 0;
    virtual void OnDispose() = 0;
};

}  // namespace Game::Hint
