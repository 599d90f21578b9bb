#pragma once

#include "Engine/Container/Installer.h"

namespace Core::GDPR {

// Binds the consent window's offer after the first real state and registers the window's
// template. Needs the window services (Core::UI::UIInstaller) and IConsentManager
// (GDPRInstaller) in the same container.
class ConsentWindowInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::GDPR
