#include "Game/Hint/AbstractHintPresenter.h"

#include "Engine/Container/Injector.h"
#include "Game/Hint/HintManager.h"

namespace Game::Hint {

void AbstractHintPresenter::Inject(Engine::Container::Injector& injector) {
    auto manager = injector.Get<HintManager>();
    _hintManager = manager;
    _disposed = false;
    manager->Register(SharedFromThis<AbstractHintPresenter>());
}

void AbstractHintPresenter::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Weak: the manager is an application service and may already be gone at exit.
    if (auto manager = _hintManager.lock()) manager->Unregister(SharedFromThis<AbstractHintPresenter>());
    OnDispose();
}

}  // namespace Game::Hint
