#pragma once

#include <vector>

// The asset type completes the reference's type information.
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"

namespace Core::Interface::Audio {

// A set of music and sound references that a game state or a feature loads and activates.
// Global and Active are run-time flags of the audio service, never stored in the asset.
class IAudioConfig {
public:
    virtual ~IAudioConfig() = default;

    virtual bool Global() const = 0;
    virtual void SetGlobal(bool global) = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    // Musics followed by Sounds.
    virtual std::vector<AudioReference> Assets() const = 0;
    virtual const std::vector<AudioReference>& Musics() const = 0;
    virtual const std::vector<AudioReference>& Sounds() const = 0;
};

}  // namespace Core::Interface::Audio
