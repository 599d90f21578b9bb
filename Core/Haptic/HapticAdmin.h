#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Haptic {

class HapticManager;

// The haptic service's developer cheats (admin builds only): one "Haptic" list, offered
// only while a backend is bound and available, with a "!Feedbacks" column: a button per
// preset, steppers for a constant vibration's amplitude, frequency and duration, and
// "Play", "Stop" and "Debug". The buttons go straight to the backend, so they play in
// silent mode too; the preset and "Play" buttons log "[HapticManager] disabled" while the
// switch is off. The controls hold the service weakly.
class HapticAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 100000; }

private:
    // The developer's constant vibration, changed only by the steppers.
    struct Vibration {
        float amplitude = 1.f;
        float frequency = 1.f;
        float duration = 3.f;
    };

    std::shared_ptr<HapticManager> _manager;
    // Shared with the steppers of every list built.
    std::shared_ptr<Vibration> _vibration = std::make_shared<Vibration>();
};

}  // namespace Core::Haptic
