#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Haptic {

// Binds the one HapticVibrationPlayer behind IHapticPlayer and itself, made eagerly. The
// haptic service finds it through IHapticPlayer; nothing else is meant to use it.
class HapticVibrationPlayerInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Haptic
