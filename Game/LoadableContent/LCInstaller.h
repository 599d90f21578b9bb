#pragma once

#include <memory>

#include "Engine/Container/Installer.h"
#include "Game/LoadableContent/LCSettings.h"

namespace Game::LoadableContent {

// The loadable content kind: its loader and tracker, and its manager behind its interfaces,
// made at once. The container must offer the content factory, the profile service, the
// live-ops client and the kind's settings (LCSettingsInstaller).
class LCInstaller : public Engine::Container::Installer {
public:
    // The profile classes of the kind; idempotent.
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

// Binds the kind's settings unless some are bound already.
class LCSettingsInstaller : public Engine::Container::Installer {
public:
    explicit LCSettingsInstaller(LCSettings settings)
        : _settings(std::make_shared<LCSettings>(std::move(settings))) {}
    // The "LoadableContent/LCSettings" asset; empty settings when it is missing.
    static LCSettingsInstaller FromAssets();
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<LCSettings> _settings;
};

}  // namespace Game::LoadableContent
