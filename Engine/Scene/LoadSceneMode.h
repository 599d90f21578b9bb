#pragma once

namespace Engine::Scene {

enum class LoadSceneMode {
    // Replaces every loaded scene; don't-destroy-on-load objects stay.
    Single,
    // Adds to the loaded scenes; the active scene does not change.
    Additive,
};

struct LoadSceneParameters {
    LoadSceneMode mode = LoadSceneMode::Single;
    // Activate as soon as built; otherwise the operation waits at 0.9 until allowed.
    bool activateOnLoad = true;
    // Among operations waiting in the queue, higher runs first.
    int priority = 0;
};

}  // namespace Engine::Scene
