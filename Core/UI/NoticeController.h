#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/NoticeModel.h"
#include "Core/UI/UIController.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// Keeps at most one notice on screen. Show drops a notice requested while another is
// current (its model is destroyed, so its phases end cancelled); ShowNext hides the current
// one, waits one frame and then shows the new one. A notice stays current from the start of
// its showing until its observation ends or ShowNext takes it away. Main thread only.
class NoticeController final : public UIController<NoticeModel> {
public:
    template <class T>
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUILifecycle>> ShowNext(
        std::shared_ptr<T> model) {
        auto self = std::static_pointer_cast<NoticeController>(shared_from_this());
        co_await self->HideCurrent();
        co_return self->Show(std::move(model));
    }

    const ModelPtr& Current() const { return _model; }

    void Clear() override;

protected:
    Engine::Tasks::Task<> ShowInternal(ModelPtr model, ViewType viewType) override;
    void ObserveCompletion(const ModelPtr& model, const ViewPtr& view) override;

private:
    // Takes the current notice away at once, then hides it and waits one frame after its
    // hide; its failures are logged and never passed on.
    Engine::Tasks::Task<> HideCurrent();

    ModelPtr _model;
};

}  // namespace Core::UI
