#pragma once

#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Audio/VoiceTable.h"

namespace Engine::Audio {

// The silent mixer of headless runs and tests: no device, no sound, the same playback
// bookkeeping as the SDL mixer (a voice ends when its position reaches the clip's length
// unless it loops).
class HeadlessAudioBackend : public IAudioBackend {
public:
    const char* Name() const override { return "headless"; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override { _voices.Remove(voice); }
    void StopAll() override { _voices.Clear(); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

    bool IsActive(VoiceId voice) const override { return _voices.Find(voice) != nullptr; }
    bool IsPaused(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    std::size_t ActiveVoices() const override { return _voices.Size(); }
    // The volume a voice would be heard at (tests check mute and volume through it).
    float Volume(VoiceId voice) const;

    void Update(float unscaledDelta) override { _voices.Advance(unscaledDelta, true); }

private:
    VoiceTable _voices;
};

}  // namespace Engine::Audio
