/*
 * Holds the music and sound references of one config together with two run-time flags that
 * AudioManager acts on: Active marks the config as in use, and Global exempts it from
 * AudioManager's Clear.
 */
#pragma once

#include <vector>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioConfig.h"

namespace Core::Audio {

// The music and sounds of a game state or a feature, a config asset:
//
//     {"Musics": ["<guid>"], "Sounds": ["<guid>", "<guid>"]}
class AudioConfig final : public Core::Interface::Audio::IAudioConfig {
public:
    using Reference = Core::Interface::Audio::AudioReference;

    AudioConfig() = default;
    AudioConfig(std::vector<Reference> musics, std::vector<Reference> sounds)
        : _musics(std::move(musics)), _sounds(std::move(sounds)) {}

    bool Global() const override { return _global; }
    void SetGlobal(bool global) override { _global = global; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    // Musics first, then sounds, in a fresh list the caller may move from; a reference in both
    // lists appears twice.
    std::vector<Reference> Assets() const override {
        std::vector<Reference> assets = _musics;
        assets.insert(assets.end(), _sounds.begin(), _sounds.end());
        return assets;
    }
    const std::vector<Reference>& Musics() const override { return _musics; }
    const std::vector<Reference>& Sounds() const override { return _sounds; }

    template <class V>
    void Describe(V& v) {
        // The flags are not described, so a document cannot set them: a parsed config starts
        // inactive and not global.
        v("Musics", _musics);
        v("Sounds", _sounds);
    }

private:
    std::vector<Reference> _musics;
    std::vector<Reference> _sounds;
    bool _global = false;
    bool _active = false;
};

}  // namespace Core::Audio
