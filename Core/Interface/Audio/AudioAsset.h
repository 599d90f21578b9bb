#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common/AssetReferences/AssetReferenceHolder.h"
#include "Core/Common/Base/RangeFloat.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/FadeSettings.h"
#include "Engine/Audio/AudioClip.h"

namespace Core::Interface::Audio {

// A sound or music configuration: the clip with its volume, pitch range, loop flag and fades.
// It hands out its own reference (the identity of the loaded asset).
class AudioAsset : public Core::Common::AssetReferenceHolder<AudioReference> {
public:
    AudioAsset() = default;

    // Set when the asset is loaded; not part of the JSON form.
    const std::shared_ptr<Engine::Audio::AudioClip>& Clip() const { return _audioClip; }
    void SetClip(std::shared_ptr<Engine::Audio::AudioClip> clip) { _audioClip = std::move(clip); }
    // The catalog key (GUID or address) of the clip, kind "audio", that loading the asset
    // fills Clip from; empty for an asset without a clip.
    const std::string& ClipKey() const { return _clip; }
    void SetClipKey(std::string key) { _clip = std::move(key); }
    // 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    // Limited to 0.5 to 1.5 in the editor.
    const Core::Common::RangeFloat& Pitch() const { return _pitch; }
    void SetPitch(const Core::Common::RangeFloat& pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    const FadeSettings& FadeIn() const { return _fadeIn; }
    void SetFadeIn(FadeSettings fade) { _fadeIn = std::move(fade); }
    const FadeSettings& FadeOut() const { return _fadeOut; }
    void SetFadeOut(FadeSettings fade) { _fadeOut = std::move(fade); }

    template <class V>
    void Describe(V& v) {
        v("_reference", _reference);
        v("_clip", _clip);
        v("_volume", _volume);
        v("_pitch", _pitch);
        v("_loop", _loop);
        v("_fadeIn", _fadeIn);
        v("_fadeOut", _fadeOut);
    }

private:
    std::shared_ptr<Engine::Audio::AudioClip> _audioClip;
    std::string _clip;
    float _volume = 1.f;
    Core::Common::RangeFloat _pitch{1.f, 1.f};
    bool _loop = false;
    FadeSettings _fadeIn = FadeSettings::Create(0.f, 1.f, 0.f);
    FadeSettings _fadeOut = FadeSettings::Create(1.f, 0.f, 0.f);
};

}  // namespace Core::Interface::Audio
