#pragma once

#include "Engine/Container/Installer.h"

namespace Core::GDPR {

// Binds the one GDPRManager behind IConsentManager, through its set-up factory. Needs the
// ad system's mediation start-up (Core::Advert::AdvertInstaller).
class GDPRInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::GDPR
