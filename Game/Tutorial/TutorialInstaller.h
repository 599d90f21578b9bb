#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Tutorial {

// The tutorial services of a scene: TutorialManager (made at once, so it registers when the
// scene starts) and TutorialTracker. The tutorials' notices and display manager come from
// their own installer; the cheats are bound once in the application container (BindCheats). The scene's
// container (or a parent) needs the event dispatcher, the profile, the action queue, the
// requirement checker and the trigger manager; the level-play state as
// ITutorialPresenceManager is optional.
class TutorialInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;

    // The profile's record classes; called before the profile loads (a stored tutorial
    // profile of an unregistered class would be dropped). Safe to call more than once.
    static void RegisterTypes();
    // The "Tutorial" cheats, in admin builds only, in the application container (the cheat
    // panel lists the providers bound there); they act on the current scene's manager.
    static void BindCheats(Engine::Container::Container& project);
};

}  // namespace Game::Tutorial
