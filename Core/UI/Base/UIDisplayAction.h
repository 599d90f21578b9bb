#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// A queued showing of a UI model: it starts the show once the action queue reaches it and
// lasts until the model's hide has completed, so the queue runs nothing else meanwhile.
// However the action ends without that hide (terminated before it ran, cancelled by a state
// change, refused by its controller), the model is destroyed, so whoever awaits its phases
// sees them cancelled instead of waiting for ever.
class UIDisplayAction : public Core::Interface::ActionQueue::QueueAction {
public:
    void Terminate() override;

protected:
    explicit UIDisplayAction(std::shared_ptr<UIModel> model) : _displayed(std::move(model)) {}

    // Starts the model's show; false when nothing is bound to show it.
    virtual bool Display() = 0;
    // Names what is missing when Display has nothing to show with.
    virtual const char* MissingController() const = 0;

    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<UIModel> _displayed;
};

}  // namespace Core::UI
