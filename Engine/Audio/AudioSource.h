#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::Audio {

class AudioSystem;

// Plays one clip at a time on the system's backend; make as many as needed at run time
// (AudioSystem::CreateSource), music and sounds alike. Main thread only.
//
// Pitch is kept but not applied: both mixers play at the clip's own rate, so the
// playback time and the end always follow the clip's length.
class AudioSource : public std::enable_shared_from_this<AudioSource> {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return _name; }

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Applies from the next Play (a mixer channel keeps the looping it started with).
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // [0, 1], applied at once.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from its beginning (restarts it when it plays).
    void Play();
    // Starts after `seconds` of scaled time (a time scale of 0 holds it); 0 or less plays now.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    // Playing, or waiting for a delayed start; false when paused, stopped or ended.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused && (_voice != 0 || _delayed); }
    bool IsDelayed() const { return _delayed; }
    // Seconds into the clip; 0 when nothing plays.
    double Time() const;

    // The clip ran to its end (not raised by Stop); on the main thread, in the frame the
    // end is seen.
    Engine::Runtime::Signal<> Finished;

private:
    friend class AudioSystem;
    AudioSource(std::shared_ptr<AudioSystem> system, std::string name);
    // Called by the system once a frame, after the backend advanced.
    void Update(float scaledDelta);
    void ApplyVolume();
    void ApplyPause();
    void Start();
    IAudioBackend& Backend() const;

    std::shared_ptr<AudioSystem> _system;
    std::string _name;
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _mute = false;
    bool _paused = false;
    bool _delayed = false;
    double _delayLeft = 0.0;
    VoiceId _voice = 0;
};

}  // namespace Engine::Audio
