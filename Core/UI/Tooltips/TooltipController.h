#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Base/UIController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

class Tooltip;

// Shows at most one tooltip: a new one hides the old, the same one again (same target,
// position and contents) closes it. A tooltip closes by itself on a tap outside it and its
// target, after its timeout on scaled time (3 s unless set; a paused game holds it), when its
// caller completes its timeout source, or when a window starts to show
// ("WindowEvent.SHOW_INITIATION", "WindowEvent.SHOW_COMPLETION"). Main thread only.
class TooltipController final : public UIController<TooltipModel>,
                                public Core::Events::HandlesEvents<TooltipController> {
public:
    static constexpr const char* WindowShowInitiation = "WindowEvent.SHOW_INITIATION";
    static constexpr const char* WindowShowCompletion = "WindowEvent.SHOW_COMPLETION";

    static void DeclareHandlers(Core::Events::HandlerTable<TooltipController>& t);

    using UIController<TooltipModel>::Hide;
    // Hides the current tooltip, when there is one.
    void Hide();
    void OnWindowShow();

    const ModelPtr& Current() const { return _model; }
    void Clear() override;

protected:
    Engine::Tasks::Task<> ShowInternal(ModelPtr model, ViewType viewType) override;
    void ObserveInitiation(const ModelPtr& model, const ViewPtr& view) override;
    void ObserveCompletion(const ModelPtr& model, const ViewPtr& view) override;
    void ShowCompletion(const ModelPtr& model, const ViewPtr& view) override;
    void HideInitiation(const ModelPtr& model, const ViewPtr& view) override;

private:
    std::shared_ptr<TooltipController> Self() {
        return std::static_pointer_cast<TooltipController>(shared_from_this());
    }
    // Waits for the first of the tap watch, the timeout and the timeout source, then hides.
    Engine::Tasks::Task<> WaitClose(ModelPtr model, std::shared_ptr<Tooltip> tooltip);
    // Ends on a tap outside the target and the bubble, or when the tooltip is no longer current.
    Engine::Tasks::Task<> WaitInput(ModelPtr model, std::shared_ptr<Tooltip> tooltip,
                                    Engine::Tasks::CancellationToken token);

    ModelPtr _model;
};

}  // namespace Core::UI
