#include "Game/CoreKernel/Tricks/TricksPanel.h"

#include "Core/UI/Lists/ListView.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"

namespace Game::CoreKernel::Tricks {

void TricksPanel::Inject(Engine::Container::Injector& injector) {
    _tricksManager = injector.Get<TricksManager>();
    if (!Engine::Scene::IsAlive(_trickButtons.get())) return;
    // The list may be injected after its panel: it makes the buttons in the panel's container.
    if (!_trickButtons->Container()) _trickButtons->SetContainer(injector.Source().shared_from_this());
    _trickButtons->Spawn<std::shared_ptr<TrickConfigData>, TrickButton>(_tricksManager->GetAvailableTricks())
        .Forget();
}

void TricksPanel::OnDestroy() {
    // The list is a component of this panel's own object.
    _trickButtons.reset();
    _tricksManager.reset();
}

}  // namespace Game::CoreKernel::Tricks
