#pragma once

#include <string>
#include <vector>

namespace Core::GameState {

// The configuration asset of one state class. The game's composition root binds one per
// state (each as a GameStateConfig instance); a state takes the one whose StateName is its
// simple class name.
class GameStateConfig {
public:
    // The simple class name of the state ("MetaState").
    std::string StateName;
    // Asset GUIDs of the state's audio configurations.
    std::vector<std::string> AudioConfigs;
    // Template address of the state's scene-container object (its root carries a
    // StateSceneContext); empty for a state whose container binds nothing of its own.
    std::string SceneContext;
    // Template GUID of the state's HUD.
    std::string HUD;
    // Name of the state's scene, as registered with the scene manager.
    std::string Scene;

    template <class V>
    void Describe(V& v) {
        v("StateName", StateName);
        v("AudioConfigs", AudioConfigs);
        v("SceneContext", SceneContext);
        v("HUD", HUD);
        v("Scene", Scene);
    }
};

}  // namespace Core::GameState
