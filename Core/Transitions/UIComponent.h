#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::UI {
class Canvas;
}

namespace Core::Transitions {

// Base of a shown view with four awaitable phases. Show runs ShowInitiation, activates the
// view's object, then runs ShowCompletion; Hide runs HideInitiation, deactivates the object,
// then runs HideCompletion. A newer Show or Hide cancels the one running. On waking the view
// makes sure its object has a canvas and a canvas group, then calls OnAwake.
class UIComponent : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector&) override {}

    Engine::Tasks::Task<> Show(Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> Hide(Engine::Tasks::CancellationToken token = {});

    std::shared_ptr<Engine::UI::Canvas> Canvas() const;

protected:
    virtual Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token);
    virtual Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token);
    virtual void OnAwake() {}

    void Awake() override;

private:
    Engine::Tasks::CancellationToken Restart(const Engine::Tasks::CancellationToken& token);

    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _phase;
};

}  // namespace Core::Transitions
