/*
 * Carries haptic requests to the engine's haptics library when a vibrator was found and the phone
 * is not silent. Initialize decides availability and must run before anything can play; the ringer
 * mode is asked again at each request. One library object serves as player, audio service and
 * vibrator, and the latter two pointers are filled by the first call that needs them. Application
 * focus changes are passed on regardless of availability.
 */
#include "Core/Haptic/HapticVibrationPlayer.h"

#include <fmt/format.h>

#include "Core/Events/ApplicationEventSignal.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Sdk/Haptics.h"

namespace Core::Haptic {

using Core::Interface::Haptic::HapticType;

namespace {

const char* Text(bool value) {
    return value ? "True" : "False";
}

}  // namespace

HapticVibrationPlayer::HapticVibrationPlayer() : HapticVibrationPlayer(nullptr) {}

// A null argument is replaced by a new device, so _haptics is never null and the other methods use
// it unchecked.
HapticVibrationPlayer::HapticVibrationPlayer(std::shared_ptr<Engine::Sdk::Haptics> haptics)
    : _haptics(haptics ? std::move(haptics) : std::make_shared<Engine::Sdk::Haptics>()) {}

void HapticVibrationPlayer::Inject(Engine::Container::Injector& injector) {
    // Has to happen before the first lookup: NativeInitialize copies _haptics, and a later swap
    // would leave both service pointers on the former device.
    if (auto bound = injector.TryGet<Engine::Sdk::Haptics>()) _haptics = std::move(bound);
}

void HapticVibrationPlayer::DeclareHandlers(Core::Events::HandlerTable<HapticVibrationPlayer>& t) {
    using Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::FOCUS, &HapticVibrationPlayer::OnFocus)
        .On(ApplicationEventSignal::UNFOCUS, &HapticVibrationPlayer::OnUnfocus);
}

void HapticVibrationPlayer::NativeInitialize() {
    if (_nativeInitialized) return;
    // Set before the attempt: a lookup that failed once fails again.
    _nativeInitialized = true;
    // The SDK's device answers for the platform's audio and vibrator services; its lookups
    // cannot fail, so both are always found.
    _audioService = _haptics;
    _vibrator = _haptics;
}

bool HapticVibrationPlayer::HasVibrator() {
    NativeInitialize();
    return _vibrator && _vibrator->HasVibrator();
}

void HapticVibrationPlayer::Initialize(bool initialState) {
    // The flag is set first so that the library receives it even where the method returns early.
    _haptics->SetHapticsEnabled(initialState);
    if (_haptics->IsVersionSupported()) {
        _isAvailable = HasVibrator();
        if (!_isAvailable) return;
    } else {
        // Here the vibrator is not asked for and _isAvailable keeps its value. On a first call
        // that is false, so the library is not initialized.
        Engine::Log::Warning("[Haptic] hasn't vibrator");
        if (!_isAvailable) return;
    }
    _haptics->Initialize();
}

bool HapticVibrationPlayer::IsMutedBySystem() {
    NativeInitialize();
    // Without an audio service the phone counts as not muted, so a missing service does not block
    // playing.
    if (!_audioService) return false;
    return static_cast<int>(_audioService->GetRingerMode()) == RINGER_MODE_SILENT;
}

bool HapticVibrationPlayer::CanPlay() {
    // The manager checks the same conditions, but cheat buttons call Play on this class directly
    // and depend on this one.
    return _isAvailable && !IsMutedBySystem();
}

void HapticVibrationPlayer::Play(HapticType type) {
    // The conversion goes by number, so matching entries of HapticType and HapticPreset must keep
    // equal values.
    if (CanPlay()) _haptics->PlayPreset(static_cast<Engine::Sdk::HapticPreset>(static_cast<int>(type)));
}

void HapticVibrationPlayer::Play(float amplitude, float frequency, float duration) {
    if (CanPlay()) _haptics->PlayConstant(amplitude, frequency, duration);
}

void HapticVibrationPlayer::Stop() {
    _haptics->Stop();
}

void HapticVibrationPlayer::OnFocus() {
    _haptics->OnApplicationFocus(true);
}

void HapticVibrationPlayer::OnUnfocus() {
    _haptics->OnApplicationFocus(false);
}

void HapticVibrationPlayer::Debug() {
    const auto& c = _haptics->Capabilities();
    Engine::Log::Info(
        fmt::format("[Haptic] meetsAdvancedRequirements {}", Text(c.meetsAdvancedRequirements)));
    Engine::Log::Info(fmt::format("[Haptic] isVersionSupported {}", Text(c.versionSupported)));
    Engine::Log::Info(fmt::format("[Haptic] canLoop {}", Text(c.canLoop)));
    Engine::Log::Info(fmt::format("[Haptic] hasEmphasis {}", Text(c.hasEmphasis)));
    Engine::Log::Info(fmt::format("[Haptic] canEmulateEmphasis {}", Text(c.canEmulateEmphasis)));
    Engine::Log::Info(fmt::format("[Haptic] hasAmplitudeControl {}", Text(c.hasAmplitudeControl)));
    Engine::Log::Info(fmt::format("[Haptic] hasAmplitudeModulation {}", Text(c.hasAmplitudeModulation)));
    Engine::Log::Info(fmt::format("[Haptic] hasFrequencyControl {}", Text(c.hasFrequencyControl)));
    Engine::Log::Info(fmt::format("[Haptic] hasFrequencyModulation {}", Text(c.hasFrequencyModulation)));
    // Debug does no lookup of its own: before the first NativeInitialize both services print
    // False, and the ringer and vibrator lines are left out.
    Engine::Log::Info(fmt::format("[Haptic] AudioManager - {}", Text(_audioService != nullptr)));
    if (_audioService)
        Engine::Log::Info(
            fmt::format("[Haptic] getRingerMode - {}", static_cast<int>(_audioService->GetRingerMode())));
    Engine::Log::Info(fmt::format("[Haptic] _sensorManager - {}", Text(_vibrator != nullptr)));
    if (_vibrator)
        Engine::Log::Info(fmt::format("[Haptic] hasVibrator - {}", Text(_vibrator->HasVibrator())));
}

void HapticVibrationPlayer::Dispose() {
    // Both service pointers share ownership of the device, so they are released here too; _haptics
    // itself stays set.
    _haptics->Reset();
    _audioService.reset();
    _vibrator.reset();
}

}  // namespace Core::Haptic
