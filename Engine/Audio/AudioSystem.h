#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Runtime/MainLoop.h"

namespace Engine::Audio {

class AudioSource;

// Owns the mixer backend and the sources made from it, and updates them once a frame in
// the loop's PollEvents phase (scaled delta for delayed starts, unscaled for playback).
// Make it after the loop is set up: a TestLoop drops earlier subscriptions.
class AudioSystem : public std::enable_shared_from_this<AudioSystem> {
public:
    static constexpr int UpdateOrder = 100;

    static std::shared_ptr<AudioSystem> Create(std::shared_ptr<IAudioBackend> backend);
    static std::shared_ptr<AudioSystem> CreateHeadless();
    // The SDL mixer unless `headless`; falls back to the headless mixer (logged) when no
    // audio device opens.
    static std::shared_ptr<AudioSystem> CreateDefault(bool headless = false);

    explicit AudioSystem(std::shared_ptr<IAudioBackend> backend);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    std::shared_ptr<AudioSource> CreateSource(std::string name = {});
    std::size_t SourceCount() const;

    IAudioBackend& Backend() const { return *_backend; }
    const std::shared_ptr<IAudioBackend>& BackendPtr() const { return _backend; }

    // Multiplies every source's volume.
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    // Holds every source (playback and delayed starts), e.g. while the app is paused.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);
    void StopAll();

    // One frame: the backend advances by the unscaled delta, then the sources update.
    // Subscribed to the loop by Create; callable directly.
    void Update(float scaledDelta, float unscaledDelta);

private:
    friend class AudioSource;
    void Subscribe();
    std::vector<std::shared_ptr<AudioSource>> LiveSources() const;

    std::shared_ptr<IAudioBackend> _backend;
    mutable std::vector<std::weak_ptr<AudioSource>> _sources;
    float _masterVolume = 1.f;
    bool _paused = false;
    Engine::Runtime::Subscription _subscription;
};

}  // namespace Engine::Audio
