#pragma once

#include <memory>

#include "Core/Interface/UI/IUIComponent.h"
#include "Core/UI/Base/UIBase.h"
#include "Core/UI/Base/UIModelView.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// A view bound to a model of type TModel (see UIModelView for the show and hide rules);
// UIComponent<> is the view without a model.
template <class TModel = void>
class UIComponent : public UIModelView {
public:
    std::shared_ptr<TModel> Model() const { return std::dynamic_pointer_cast<TModel>(BoundModel()); }
    void SetModel(std::shared_ptr<TModel> model) { SetBoundModel(std::move(model)); }

protected:
    bool Accepts(const UIModel& model) const override {
        return dynamic_cast<const TModel*>(&model) != nullptr;
    }
};

// The view without a model (the HUD, the loading screens): Show runs ShowInitiation,
// activates the object, then runs ShowCompletion; Hide mirrors it. A show cancels a running
// hide and a hide a running show; a cancellation ends the run quietly, any other error is
// logged, and neither ever fails. The object is touched only while the view exists.
template <>
class UIComponent<void> : public UIBase, public Core::Interface::UI::IUIComponent {
public:
    Engine::Tasks::Task<> Show() override;
    Engine::Tasks::Task<> Hide() override;

protected:
    virtual Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token);

    bool IsShowing() const { return _showCancellation != nullptr; }
    bool IsHiding() const { return _hideCancellation != nullptr; }

private:
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _showCancellation;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _hideCancellation;
};

}  // namespace Core::UI
