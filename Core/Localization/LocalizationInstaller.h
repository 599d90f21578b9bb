#pragma once

#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Installer.h"

namespace Core::Localization {

// Binds the one LocalizationManager behind ILocalizationManager and ISetupable, made
// eagerly and registered with the set-up manager, with a FontManager of its own (over the
// bound FontSettings) that nothing else sees. Admin builds also bind its cheats.
class LocalizationInstaller : public Engine::Container::Installer {
public:
    explicit LocalizationInstaller(bool admin = Core::Common::Constants::Admin()) : _admin(admin) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _admin;
};

}  // namespace Core::Localization
