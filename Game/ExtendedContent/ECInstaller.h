#pragma once

#include <memory>

#include "Engine/Container/Installer.h"
#include "Game/ExtendedContent/ECSettings.h"

namespace Game::ExtendedContent {

// The extended content kind: its loader and tracker, and its manager behind its interfaces,
// made at once. The container must offer the content factory, the profile service, the
// live-ops client and the kind's settings (ECSettingsInstaller).
class ECInstaller : public Engine::Container::Installer {
public:
    // The profile classes of the kind; idempotent.
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

// Binds the kind's settings unless some are bound already.
class ECSettingsInstaller : public Engine::Container::Installer {
public:
    explicit ECSettingsInstaller(ECSettings settings)
        : _settings(std::make_shared<ECSettings>(std::move(settings))) {}
    // The "ExtendedContent/ECSettings" asset; empty settings when it is missing.
    static ECSettingsInstaller FromAssets();
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<ECSettings> _settings;
};

}  // namespace Game::ExtendedContent
