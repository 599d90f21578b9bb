/*
 * Registers a builder for each of the application's scenes with the process-wide scene manager.
 * The launcher builder creates the long-lived audio and ad objects and names the bootstrap scene
 * to the launcher; the bootstrap builder sets up input events, the bootstrapper and the first
 * screen. The builders run when their scene loads, not during registration, so they look up the
 * mixer and the project at that moment.
 */
#include <memory>

#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Audio/AudioPlaybackController.h"
#include "Core/Bootstrapper/BootstrapperInstaller.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Launcher/Launcher.h"
#include "Core/Transitions/TransitionTemplates.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/App/GameInstaller.h"
#include "Game/Empty/EmptyState.h"

namespace Apps::Game::Composition::Phases {

using Engine::Scene::GameObject;

void RegisterScenes(const std::shared_ptr<Engine::Container::Container>& project,
                    const std::shared_ptr<Engine::Audio::AudioSystem>& audio) {
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.SetParentContainer(project);
    // The scene manager keeps the builders, so strong pointers captured in them would hold the
    // mixer and the project container alive after their owners let go.
    std::weak_ptr<Engine::Audio::AudioSystem> mixer = audio;
    std::weak_ptr<Engine::Container::Container> weakProject = project;
    scenes.RegisterScene(GameComposition::LauncherScene, [mixer, weakProject](Engine::Scene::Scene&) {
        // The first scene carries the playback controller, which then outlives every scene load.
        auto player = GameObject::Create("AudioPlaybackController");
        // The lock gives null when no mixer was passed in or when it is already gone.
        player->AddComponent<Core::Audio::AudioPlaybackController>()->SetSystem(mixer.lock());
        // So does the overlay of a playing ad, above every state's UI.
        if (auto held = weakProject.lock())
            ::Game::Advert::AdvertOverlay::Place(
                held->Resolve<Engine::Sdk::AdMediation>(),
                held->TryResolve<Core::Interface::Localization::ILocalizationManager>());
        // Created even when the project container has gone; only the ad overlay above depends on
        // it.
        auto launcher = GameObject::Create("Launcher")->AddComponent<Core::Launcher::Launcher>();
        launcher->SetBootstrapScene(GameComposition::BootstrapScene);
    });
    // The bootstrapper is installed into this scene's own container, while the initial screen is
    // placed with the project container and skipped if that has gone.
    scenes.RegisterScene(GameComposition::BootstrapScene, [weakProject](Engine::Scene::Scene& scene) {
        auto events = GameObject::Create("EventSystem");
        events->AddComponent<Core::Common::EventSystemContainer>();
        // Keeps the event system when this scene is replaced; the builders of the state scenes
        // below create none.
        Engine::Scene::DontDestroyOnLoad(events);
        Core::Bootstrapper::BootstrapperInstaller bootstrapper;
        scene.SceneContainer()->Install(bootstrapper);
        // The boot screen lives for the whole start-up; it registers with the UI manager.
        if (auto held = weakProject.lock()) Core::Transitions::TransitionTemplates::PlaceInitialScreen(*held);
    });
    // The states' scenes hold nothing of their own: their scene contexts bring cameras and views.
    scenes.RegisterScene(::Game::App::GameInstaller::CoreScene, [](Engine::Scene::Scene&) {});
    // An empty builder still makes the scene's name known to the manager, so that a state can load
    // it by name.
    scenes.RegisterScene(::Game::App::GameInstaller::LevelEditorScene, [](Engine::Scene::Scene&) {});
    scenes.RegisterScene(::Game::App::GameInstaller::MetaScene, [](Engine::Scene::Scene&) {});
    scenes.RegisterScene(::Game::Empty::EmptyState::Scene, [](Engine::Scene::Scene&) {});
}

}  // namespace Apps::Game::Composition::Phases
