#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace Engine::Audio {

// One playing instance of a clip on a backend; 0 is no voice.
using VoiceId = std::uint64_t;

// What mixes voices: the SDL mixer (a real device) or the silent headless mixer. All calls
// come from the main thread. Both keep the same bookkeeping: a voice is active from Play
// until Stop or its end (the clip's length unless it loops), its position advances by the
// loop's unscaled delta in Update while it is not paused.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual const char* Name() const = 0;

    // Starts the clip from its beginning; 0 (logged) when no voice can be started. The
    // looping flag is fixed for the life of the voice.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Volume in [0, 1], applied at once.
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    // Playing or paused: not stopped and not ended.
    virtual bool IsActive(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip (wrapped for loops); 0 for an unknown voice.
    virtual double Position(VoiceId voice) const = 0;
    virtual std::size_t ActiveVoices() const = 0;

    // Once a frame on the main thread: advances positions and retires voices that ended.
    virtual void Update(float unscaledDelta) = 0;
};

}  // namespace Engine::Audio
