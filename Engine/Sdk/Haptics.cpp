/*
 * Records requested vibrations in a list instead of playing them, and only while CanPlay holds.
 */
#include "Engine/Sdk/Haptics.h"

namespace Engine::Sdk {

void Haptics::Initialize() {
    _initialized = true;
}

// The enabled flag, focus, ringer mode and simulated capabilities stay as they are; the start-up
// flag, recorded plays and stop count go.
void Haptics::Reset() {
    _initialized = false;
    _played.clear();
    _stops = 0;
}

void Haptics::PlayPreset(HapticPreset preset) {
    if (!CanPlay() || preset == HapticPreset::None) return;
    HapticPlay play;
    play.preset = preset;
    _played.push_back(play);
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    if (!CanPlay() || duration <= 0.f) return;
    HapticPlay play;
    play.constant = true;
    play.amplitude = amplitude;
    play.frequency = frequency;
    play.duration = duration;
    _played.push_back(play);
}

}  // namespace Engine::Sdk
