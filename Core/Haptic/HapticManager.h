#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Haptic {

class IHapticPlayer;

// The haptic service over an optional backend: without one it is unavailable and plays
// nothing. The switch is the profile's StorageProfile key "haptic" (1 on, 0 off, absent
// on), read at every play. The backend is initialized when the profile has loaded.
class HapticManager final : public Core::Interface::Haptic::IHapticManager,
                            public Engine::Container::IInjectable,
                            public Core::Events::HandlesEvents<HapticManager> {
public:
    static constexpr const char* SETTINGS = "haptic";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<HapticManager>& t);

    bool IsAvailable() const override;
    bool Enabled() const override;
    void SetEnabled(bool value) override;
    void Play(Core::Interface::Haptic::HapticType type) override;
    void Play(float amplitude, float frequency, float duration) override;
    void Stop() override;

    // Runs on "ProfileEventSignal.LOADED".
    void Initialize();

    // The stored switch alone, whatever the device.
    bool StoredSwitch() const;
    const std::shared_ptr<IHapticPlayer>& HapticPlayer() const { return _player; }

private:
    bool CanPlay() const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<IHapticPlayer> _player;
};

}  // namespace Core::Haptic
