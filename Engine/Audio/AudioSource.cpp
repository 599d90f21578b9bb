/*
 * Drives one backend voice for one clip, with a delayed start, pausing, muting and an end signal.
 * A voice id of 0 means that nothing is held. Play and an expired delay both go through Start, and
 * Update counts the delay down or notices that the voice has ended. Volume and pause combine the
 * source's own state with that of the system.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Log/Log.h"

namespace Engine::Audio {

AudioSource::AudioSource(std::shared_ptr<AudioSystem> system, std::string name)
    : _system(std::move(system)), _name(std::move(name)) {}

AudioSource::~AudioSource() {
    if (_voice) Backend().Stop(_voice);
}

IAudioBackend& AudioSource::Backend() const {
    return _system->Backend();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // Muting is a volume of 0, so the voice keeps running and its position moves on. A volume of
    // 0.5 under a master of 0.5 plays at 0.25.
    if (_voice) Backend().SetVolume(_voice, _mute ? 0.f : _volume * _system->MasterVolume());
}

void AudioSource::ApplyPause() {
    // Either pause holds the voice, so UnPause has no audible effect while the system is paused.
    if (_voice) Backend().SetPaused(_voice, _paused || _system->Paused());
}

void AudioSource::Start() {
    _delayed = false;
    _delayLeft = 0.0;
    if (_voice) {
        Backend().Stop(_voice);
        _voice = 0;
    }
    if (!_clip) {
        Engine::Log::Warning("[Audio] " + _name + ": Play without a clip");
        return;
    }
    _voice = Backend().Play(_clip, _loop, _mute ? 0.f : _volume * _system->MasterVolume());
    // A new voice must take over a system pause already in force.
    ApplyPause();
}

void AudioSource::Play() {
    _paused = false;
    Start();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0.f) {
        Play();
        return;
    }
    if (_voice) {
        Backend().Stop(_voice);
        _voice = 0;
    }
    _paused = false;
    _delayed = true;
    _delayLeft = seconds;
}

void AudioSource::Stop() {
    _delayed = false;
    _delayLeft = 0.0;
    _paused = false;
    if (_voice) {
        Backend().Stop(_voice);
        _voice = 0;
    }
}

void AudioSource::Pause() {
    // With nothing to hold, the flag stays clear, so it can not affect a later state.
    if (!_voice && !_delayed) return;
    _paused = true;
    ApplyPause();
}

void AudioSource::UnPause() {
    _paused = false;
    ApplyPause();
}

bool AudioSource::IsPlaying() const {
    if (_paused) return false;
    if (_delayed) return true;
    return _voice != 0 && Backend().IsActive(_voice);
}

double AudioSource::Time() const {
    return _voice ? Backend().Position(_voice) : 0.0;
}

void AudioSource::Update(float scaledDelta) {
    if (_delayed && !_paused && !_system->Paused()) {
        _delayLeft -= scaledDelta;
        // The small margin absorbs rounding left over from summing frame times, which could
        // otherwise cost one more frame.
        if (_delayLeft <= 1e-9) Start();
        return;
    }
    if (_voice && !Backend().IsActive(_voice)) {
        // Cleared before the signal, so a handler may call Play and keep its new voice. Stop also
        // zeroes the id, which is why it does not raise Finished.
        _voice = 0;
        _paused = false;
        Finished.Invoke();
    }
}

}  // namespace Engine::Audio
