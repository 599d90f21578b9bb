#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Haptic/IHapticPlayer.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"

namespace Engine::Sdk {
class Haptics;
}

namespace Core::Haptic {

// The backend over the engine's haptics SDK (a bound Engine::Sdk::Haptics, else a desktop
// one of its own, which has no vibrator). The ringer mode and the vibrator are asked of the
// device services found once, on first need; a failed lookup is not repeated. Forwards the
// app's focus to the library.
class HapticVibrationPlayer final : public IHapticPlayer,
                                    public Engine::Container::IInjectable,
                                    public Engine::Container::IDisposable,
                                    public Core::Events::HandlesEvents<HapticVibrationPlayer> {
public:
    static constexpr int RINGER_MODE_SILENT = 0;

    HapticVibrationPlayer();
    explicit HapticVibrationPlayer(std::shared_ptr<Engine::Sdk::Haptics> haptics);

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<HapticVibrationPlayer>& t);

    bool IsAvailable() const override { return _isAvailable; }
    bool IsMutedBySystem() override;
    void Initialize(bool initialState) override;
    void Play(Core::Interface::Haptic::HapticType type) override;
    void Play(float amplitude, float frequency, float duration) override;
    void Stop() override;
    void Debug() override;
    void Dispose() override;

    void OnFocus();
    void OnUnfocus();

private:
    void NativeInitialize();
    bool HasVibrator();
    bool CanPlay();

    std::shared_ptr<Engine::Sdk::Haptics> _haptics;
    bool _isAvailable = false;
    bool _nativeInitialized = false;
    // The device's audio service (ringer mode) and vibrator; absent until found.
    std::shared_ptr<Engine::Sdk::Haptics> _audioService;
    std::shared_ptr<Engine::Sdk::Haptics> _vibrator;
};

}  // namespace Core::Haptic
