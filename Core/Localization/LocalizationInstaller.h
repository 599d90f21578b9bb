#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Localization {

// Binds the one LocalizationManager behind ILocalizationManager and ISetupable, made
// eagerly and registered with the set-up manager, with a FontManager of its own (over the
// bound FontSettings) that nothing else sees. BindCheats binds its cheats.
class LocalizationInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Localization
