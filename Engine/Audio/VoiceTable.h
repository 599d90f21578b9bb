#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/IAudioBackend.h"

namespace Engine::Audio {

// The playback bookkeeping both backends share: per voice its clip, looping, volume,
// pause flag and position, advanced by the loop's unscaled delta.
class VoiceTable {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        float volume = 1.f;
        double position = 0.0;
        // Backend data (the SDL mixer's channel and its play ticket).
        int channel = -1;
        std::uint64_t ticket = 0;
    };

    VoiceId Add(Voice voice);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    bool Remove(VoiceId id) { return _voices.erase(id) > 0; }
    void Clear() { _voices.clear(); }
    std::size_t Size() const { return _voices.size(); }

    // Advances every unpaused voice; a voice whose clip ends is removed when `endsAtLength`
    // (the headless mixer) or kept at the end until `ended` says so (the SDL mixer, whose
    // channels report their own end). `ended` is asked for every voice.
    void Advance(float delta, bool endsAtLength, const std::function<bool(const Voice&)>& ended = {});

    template <class F>
    void ForEach(F&& f) {
        for (auto& [id, voice] : _voices) f(id, voice);
    }

private:
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 0;
};

}  // namespace Engine::Audio
