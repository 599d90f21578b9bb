#pragma once

#include <memory>
#include <string>
#include <vector>

// The asset type completes the reference's type information.
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioConfig.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Audio {

// The one entry point through which the game plays music and sounds. It keeps the audio
// configs in use (a game state's, loaded by key, and global ones that features register),
// caches the assets they name and holds the player's music and sound switches. Main thread
// only.
//
// A game state, when entered: LoadConfigs with its keys (awaited), StopMusic(), LoadAssets
// (awaited), PlayMusic(). The single-reference requests and the two calls without arguments
// start their work and return at once; failures of that work are logged.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // The music switch; setting it stores it in the player's profile and mutes or unmutes
    // the music.
    virtual bool Music() const = 0;
    virtual void SetMusic(bool music) = 0;
    // The same for sounds.
    virtual bool Sound() const = 0;
    virtual void SetSound(bool sound) = 0;
    // A master mute over both switches; not stored.
    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;

    // Adds a global config under the key (an existing entry stays) and loads its assets.
    virtual Engine::Tasks::Task<> Register(std::string key, std::shared_ptr<IAudioConfig> config,
                                           Engine::Tasks::CancellationToken token) = 0;
    // Deactivates the config of the key; it leaves at the next LoadAssets.
    virtual void Unregister(const std::string& key) = 0;
    // Loads the config assets of the keys (asset keys of the catalog), or reactivates those
    // already held.
    virtual Engine::Tasks::Task<> LoadConfigs(const std::vector<std::string>& keys,
                                              Engine::Tasks::CancellationToken token) = 0;
    // Releases what inactive configs alone used, then loads every asset of the held configs.
    virtual Engine::Tasks::Task<> LoadAssets(Engine::Tasks::CancellationToken token) = 0;

    // The music of every active config.
    virtual void PlayMusic() = 0;
    // The music of every held config, active or not.
    virtual void StopMusic() = 0;
    virtual void PlayMusic(const AudioReference& reference, Engine::Tasks::CancellationToken token) = 0;
    // Only a loaded music is stopped.
    virtual void StopMusic(const AudioReference& reference, Engine::Tasks::CancellationToken token) = 0;
    // A sound that no config names is loaded on demand and stays cached.
    virtual void PlaySound(const AudioReference& reference, Engine::Tasks::CancellationToken token) = 0;
    // Stops every playing instance of a loaded sound; the token is not used.
    virtual void StopSound(const AudioReference& reference, Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace Core::Interface::Audio
