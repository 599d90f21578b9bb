#pragma once

#include <memory>
#include <string>

#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Game/Hint/IHintPresenter.h"

namespace Game::Hint {

class HintManager;

// A hint root placed in a view: it registers with the hint manager when injected and
// unregisters when disposed or destroyed, whichever comes first.
class AbstractHintPresenter : public Engine::Scene::Component,
                              public Engine::Container::IInjectable,
                              public Engine::Container::IDisposable,
                              public IHintPresenter {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    const std::string& RootID() const override { return _rootID; }
    void SetRootID(std::string rootID) { _rootID = std::move(rootID); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::string _rootID;
    std::weak_ptr<HintManager> _hintManager;
    bool _disposed = false;
};

}  // namespace Game::Hint
