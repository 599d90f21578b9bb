#pragma once

#include <memory>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"

namespace Core::Common {

// The asset system's instantiation of templates as far as AssetPool uses it: make an
// instance of a key's template, tracked so that ReleaseInstance can destroy it later.
class IAssetInstantiator {
public:
    virtual ~IAssetInstantiator() = default;

    // An instance of the key's template under `parent` at the world position and rotation;
    // a template that cannot be found or built fails the task.
    virtual Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> InstantiateAsync(
        const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
        Engine::Scene::Quaternion rotation) = 0;

    // Destroys an instance this instantiator made and returns true; false (and nothing
    // done) for any other object.
    virtual bool ReleaseInstance(const std::shared_ptr<Engine::Scene::GameObject>& instance) = 0;
};

}  // namespace Core::Common
