#pragma once

#include <memory>

#include "Core/Interface/UI/IUIComponent.h"
#include "Core/UI/Base/UIBase.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// The untyped part of a view bound to a model (UIComponent<TModel>). Show succeeds the
// model's ShowInitiation, runs ShowInitiation, activates the object, runs ShowCompletion and
// succeeds ShowCompletion; Hide does the same with the hide phases, deactivates the object and
// then disposes the model. A show cancels a running hide and a hide a running show. On a
// cancellation the run's pending phases end cancelled; on any other error they fail with it,
// the model is destroyed and the error logged. A cancelled show keeps its model; a cancelled
// hide destroys it. Initialize, Show and Hide never fail. Destroying the view destroys its
// model.
class UIModelView : public UIBase, public Core::Interface::UI::IUIComponent {
public:
    // Binds the model (null leaves the view free); a model of a type the view does not take is
    // destroyed and logged.
    Engine::Tasks::Task<> Initialize(std::shared_ptr<UIModel> model);
    Engine::Tasks::Task<> Show() override;
    Engine::Tasks::Task<> Hide() override;

    const std::shared_ptr<UIModel>& BoundModel() const { return _model; }
    bool IsShowing() const { return _showCancellation != nullptr; }
    bool IsHiding() const { return _hideCancellation != nullptr; }

protected:
    virtual bool Accepts(const UIModel& model) const = 0;
    void SetBoundModel(std::shared_ptr<UIModel> model) { _model = std::move(model); }

    virtual Engine::Tasks::Task<> OnInitialize();
    virtual Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token);
    virtual void OnDestroyed() {}

    void OnDestroy() override;

private:
    std::shared_ptr<UIModel> _model;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _showCancellation;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _hideCancellation;
};

}  // namespace Core::UI
