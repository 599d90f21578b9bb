#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Offers {

// Binds the offer manager through its set-up factory (ready once the profile is) and the
// offer records' classes.
class OffersInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Offers
