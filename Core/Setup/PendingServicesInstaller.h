#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Setup {

// Binds the stand-in set-ups of PendingSetups.h (Localization, Audio, Leaderboard, the
// mediation start-up with Consent, GDPR and Manifest) until the real services are built.
// Profile is not among them: the profile loader grants it.
class PendingServicesInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Setup
