/*
 * Ties a mixer backend to the sources that play on it and drives both from one main loop
 * subscription. Each frame Update advances the backend, then a list of the sources that are still
 * alive. Sources are held only weakly here, so their owners outside decide how long they live.
 * Master volume and the pause flag are stored before the live sources are told to apply them.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"

namespace Engine::Audio {

AudioSystem::AudioSystem(std::shared_ptr<IAudioBackend> backend) : _backend(std::move(backend)) {
    if (!_backend) throw std::invalid_argument("AudioSystem needs a backend");
}

std::shared_ptr<AudioSystem> AudioSystem::Create(std::shared_ptr<IAudioBackend> backend) {
    auto system = std::make_shared<AudioSystem>(std::move(backend));
    system->Subscribe();
    return system;
}

std::shared_ptr<AudioSystem> AudioSystem::CreateHeadless() {
    return Create(std::make_shared<HeadlessAudioBackend>());
}

std::shared_ptr<AudioSystem> AudioSystem::CreateDefault(bool headless) {
    if (!headless) {
        // Open also returns null when this process already has the device open, so a second system
        // falls back as well.
        if (auto sdl = SdlAudioBackend::Open()) return Create(std::move(sdl));
        Engine::Log::Warning("[Audio] No audio device: using the silent mixer");
    }
    return CreateHeadless();
}

void AudioSystem::Subscribe() {
    _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::PollEvents,
        [this] { Update(Engine::Runtime::Time::DeltaTime(), Engine::Runtime::Time::UnscaledDeltaTime()); },
        UpdateOrder);
}

std::shared_ptr<AudioSource> AudioSystem::CreateSource(std::string name) {
    if (name.empty()) name = "AudioSource";
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the system.
    std::shared_ptr<AudioSource> source(new AudioSource(shared_from_this(), std::move(name)));
    _sources.push_back(source);
    return source;
}

std::vector<std::shared_ptr<AudioSource>> AudioSystem::LiveSources() const {
    std::erase_if(_sources, [](const std::weak_ptr<AudioSource>& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<AudioSource>> live;
    live.reserve(_sources.size());
    for (auto& weak : _sources)
        if (auto source = weak.lock()) live.push_back(std::move(source));
    return live;
}

std::size_t AudioSystem::SourceCount() const {
    return LiveSources().size();
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.f, 1.f);
    for (auto& source : LiveSources()) source->ApplyVolume();
}

void AudioSystem::SetPaused(bool paused) {
    _paused = paused;
    for (auto& source : LiveSources()) source->ApplyPause();
}

void AudioSystem::StopAll() {
    for (auto& source : LiveSources()) source->Stop();
    // This also ends voices that were started on the backend directly and belong to no source.
    _backend->StopAll();
}

void AudioSystem::Update(float scaledDelta, float unscaledDelta) {
    // The backend goes first, so a delayed start fired by a source below stays at position 0 until
    // the next frame.
    _backend->Update(unscaledDelta);
    // A snapshot: Finished handlers may make or drop sources.
    for (auto& source : LiveSources()) source->Update(scaledDelta);
}

}  // namespace Engine::Audio
