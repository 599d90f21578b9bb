#include "Game/Advisor/AdvisorInstaller.h"

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Engine/Container/Container.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/AdvisorTemplates.h"

namespace Game::Advisor {

void AdvisorInstaller::InstallBindings(Engine::Container::Container& container) {
    AdvisorTemplates::Register();
    container.Bind<AdvisorController, Core::Interface::GameState::IGameStateContainer>()
        .To<AdvisorController>()
        .AsSingle();
}

}  // namespace Game::Advisor
