#pragma once

#include <memory>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/UIController.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"

namespace Game::Tutorial::UI {

// Shows tutorial notices one at a time; there is no queue. Show drops a notice asked for while
// another is current (its model is destroyed, so its phases end cancelled); ShowNext takes the
// current one away, hides it, waits one frame after its hide and then shows the new one. A
// notice is current from the start of its showing until its observation ends or ShowNext
// takes it away. Main thread only.
class TutorialNoticeController final : public Core::UI::UIController<TutorialNoticeModel> {
public:
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUILifecycle>> ShowNext(
        std::shared_ptr<TutorialNoticeModel> model);

    const ModelPtr& Current() const { return _model; }

    void Clear() override;

protected:
    Engine::Tasks::Task<> ShowInternal(ModelPtr model, ViewType viewType) override;
    void ObserveCompletion(const ModelPtr& model, const ViewPtr& view) override;

private:
    ModelPtr _model;
};

}  // namespace Game::Tutorial::UI
