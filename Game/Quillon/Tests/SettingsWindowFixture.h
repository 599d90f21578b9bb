/*
 * Sets up a container in which the settings window can be opened and observed without the rest of
 * the game. The fixture clears the scene and template singletons, binds stub texts, a sound
 * recorder, the tutorial lock and the veils, then registers the window's template. Open creates
 * the window from that template, while SettingsEvents collects the retry and exit events for the
 * test to read.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/UIVeilManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"
#include "Game/Quillon/UI/Settings/SettingsWindowTemplates.h"
#include "Game/Settings/SettingsEvent.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace SettingsWindowTesting {

// The window's English texts.
inline std::shared_ptr<WindowTesting::StubTexts> Texts() {
    return std::make_shared<WindowTesting::StubTexts>(
        WindowTesting::StubTexts::Table{{"settings.title", "Settings"},
                                        {"settings.music", "Music"},
                                        {"settings.sound", "Sound"},
                                        {"settings.haptic", "Vibration"},
                                        {"settings.retry", "Retry"},
                                        {"settings.exit", "Exit"},
                                        {"settings.privacy", "Privacy"},
                                        {"settings.contact", "Contact us"},
                                        {"settings.id", "Your ID (tap to copy)"},
                                        {"settings.version", "Version"}});
}

// Both event types go to one handler, which keeps their names in order of arrival, repeats
// included. Other settings events are not declared and leave the list unchanged.
class SettingsEvents final : public Core::Events::HandlesEvents<SettingsEvents> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<SettingsEvents>& t) {
        t.On(Game::Settings::SettingsEvent::RETRY, &SettingsEvents::On)
            .On(Game::Settings::SettingsEvent::EXIT, &SettingsEvents::On);
    }
    void Inject(Engine::Container::Injector&) {}
    void On(Game::Settings::SettingsEvent& event) { types.push_back(event.Type()); }
    std::vector<std::string> types;
};

// A level's container with the tutorial lock, the sounds, the veils and the window's template.
struct SettingsWindowFixture {
    SettingsWindowFixture() {
        // Singletons keep their contents between tests, so leftovers are dropped first. Register
        // must follow this, or Clear would remove the window's template as well.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        dispatcher = Core::Events::AttachEventLayer(*container);
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(Texts());
        // The bound recorder is the fixture's own member, so a test can read from it the sounds
        // played through the container.
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        container->Bind<Core::UI::UITutorialLocker>().AsSingle();
        container->Bind<Core::UI::UIVeilManager>().AsSingle();
        container->ResolveRoots();
        container->Inject(events);
        locker = container->Resolve<Core::UI::UITutorialLocker>();
        // Open injects through this shared context, so it has to point at this fixture's container
        // before a window is made.
        Core::Events::ContainerContext::Instance().Setup(*container);
        Game::Quillon::SettingsWindowTemplates::Register();
    }
    // Scene objects and templates are dropped while the container still stands, and only then is
    // it torn down.
    ~SettingsWindowFixture() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        container->Teardown();
    }
    // A copy would share the container, and its destructor would reset the singletons and tear
    // that container down under the original.
    SettingsWindowFixture(const SettingsWindowFixture&) = delete;
    SettingsWindowFixture& operator=(const SettingsWindowFixture&) = delete;

    // Instantiates the window under the parent and injects its whole object tree through the
    // callback. The root is switched off before returning, so the caller gets an inactive window
    // and decides when to show it.
    std::shared_ptr<Game::Quillon::CoreSettingsWindow> Open(
        const std::shared_ptr<Engine::Scene::GameObject>& parent) {
        auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            Game::Settings::SettingsWindowModel::Address, parent,
            [](const std::shared_ptr<Engine::Scene::GameObject>& tree) {
                Core::Events::ContainerContext::Instance().InjectObjectTree(tree);
            });
        root->SetActive(false);
        return root->GetComponent<Game::Quillon::CoreSettingsWindow>();
    }

    // Created by its initializer, so it exists before the constructor body attaches the event
    // layer and binds services.
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<SettingsEvents> events = std::make_shared<SettingsEvents>();
    std::shared_ptr<Core::UI::UITutorialLocker> locker;
};

}  // namespace SettingsWindowTesting
