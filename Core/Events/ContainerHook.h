#pragma once

#include "Engine/Scene/Component.h"

namespace Core::Events {

// Placed on a scene's context object: makes the scene's container the current one of
// ContainerContext. The engine awakes a scene's objects once the scene's container has resolved
// its roots, so Awake is where the hook runs.
class ContainerHook : public Engine::Scene::Component {
public:
    // Sets the current container to this object's scene container (nothing when its scene has
    // none).
    void Hook();

protected:
    void Awake() override { Hook(); }
};

}  // namespace Core::Events
