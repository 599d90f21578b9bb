#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// What a game state needs of the audio service: its audio configurations registered and
// their clips loaded on entry, the music restarted. Optional: a state without one plays
// nothing.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // Registers the configurations (asset GUIDs).
    virtual Engine::Tasks::Task<> LoadConfigs(const std::vector<std::string>& configs,
                                              Engine::Tasks::CancellationToken token) = 0;
    virtual void StopMusic() = 0;
    // Loads the clips of the registered configurations.
    virtual Engine::Tasks::Task<> LoadAssets(Engine::Tasks::CancellationToken token) = 0;
    virtual void PlayMusic() = 0;
};

}  // namespace Core::Interface::GameState
