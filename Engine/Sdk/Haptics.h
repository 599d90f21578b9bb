#pragma once

// Haptics.
// The real SDK: plays vibration presets (selection, success, impacts ...) and constant
// vibrations of a given amplitude, frequency and length on the device's vibrator, reports
// what the device can do (OS support, amplitude and frequency control ...), obeys a
// global enabled flag and follows the app's focus.
// The stand-in: a desktop has no vibrator, so every capability query reports false and
// IsAvailable stays false; plays do nothing. For tests a simulated device can be given,
// and then plays that the enabled flag and the silent ringer allow are recorded.

#include <string>
#include <vector>

namespace Engine::Sdk {

enum class HapticPreset : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1
};

struct HapticCapabilities {
    bool versionSupported = false;
    bool hasVibrator = false;
    bool meetsAdvancedRequirements = false;
    bool canLoop = false;
    bool hasEmphasis = false;
    bool canEmulateEmphasis = false;
    bool hasAmplitudeControl = false;
    bool hasAmplitudeModulation = false;
    bool hasFrequencyControl = false;
    bool hasFrequencyModulation = false;
};

enum class RingerMode { Silent = 0, Vibrate = 1, Normal = 2 };

struct HapticPlay {
    bool constant = false;
    HapticPreset preset = HapticPreset::None;
    float amplitude = 0.f;
    float frequency = 0.f;
    float duration = 0.f;
};

class Haptics {
public:
    Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    const HapticCapabilities& Capabilities() const { return _capabilities; }
    bool IsVersionSupported() const { return _capabilities.versionSupported; }
    bool HasVibrator() const { return _capabilities.hasVibrator; }
    RingerMode GetRingerMode() const { return _ringer; }

    // Initialises the library for a supported device; afterwards IsAvailable tells whether
    // it can vibrate.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    bool IsAvailable() const {
        return _initialized && _capabilities.versionSupported && _capabilities.hasVibrator;
    }

    void SetHapticsEnabled(bool enabled) { _enabled = enabled; }
    bool HapticsEnabled() const { return _enabled; }

    void PlayPreset(HapticPreset preset);
    void PlayConstant(float amplitude, float frequency, float duration);
    void Stop() { ++_stops; }
    void OnApplicationFocus(bool focused) { _focused = focused; }
    bool Focused() const { return _focused; }
    // Back to the state before Initialize.
    void Reset();

    const std::vector<HapticPlay>& Played() const { return _played; }
    int StopCalls() const { return _stops; }

    // Script (tests): a device with these capabilities, and its ringer mode.
    void SimulateDevice(HapticCapabilities capabilities) { _capabilities = capabilities; }
    void SetRingerMode(RingerMode mode) { _ringer = mode; }

private:
    bool CanPlay() const { return IsAvailable() && _enabled && _focused && _ringer != RingerMode::Silent; }

    HapticCapabilities _capabilities;
    RingerMode _ringer = RingerMode::Normal;
    bool _initialized = false;
    bool _enabled = true;
    bool _focused = true;
    std::vector<HapticPlay> _played;
    int _stops = 0;
};

}  // namespace Engine::Sdk
