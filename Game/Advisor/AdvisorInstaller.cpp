/*
 * Sets up the pointers of a scene: registers their templates, then binds one shared controller and
 * the cover built from the installer's list.
 */
#include "Game/Advisor/AdvisorInstaller.h"

#include <memory>

#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Engine/Container/Container.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/AdvisorTemplates.h"
#include "Game/Advisor/TutorialCover.h"

namespace Game::Advisor {

void AdvisorInstaller::InstallBindings(Engine::Container::Container& container) {
    AdvisorTemplates::Register();
    container.Bind<AdvisorController, Core::Interface::GameState::IGameStateContainer>()
        .To<AdvisorController>()
        .AsSingle();
    // At once with the scene: it has to see every window the level opens.
    container.Bind<TutorialCover>()
        .FromFactory([covers = _covers](Engine::Container::Container&) {
            // The factory works on its own copy of the list, so it does not depend on the
            // installer still existing when it runs.
            auto cover = std::make_shared<TutorialCover>();
            for (const auto& each : covers) cover->AddCover(each);
            return cover;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Advisor
