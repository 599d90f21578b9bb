#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Common/Assets/IAssetInstantiator.h"

namespace Core::Common {

// Instantiates view templates of Engine::Scene::TemplateRegistry. A key names its template
// by address directly, or by a GUID or address that a registered catalog locates (the
// template is then registered under the located address). Templates are built in place,
// so the task is complete when it is returned. Main thread only.
class AssetInstantiator final : public IAssetInstantiator {
public:
    static std::shared_ptr<AssetInstantiator> Shared();

    Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> InstantiateAsync(
        const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
        Engine::Scene::Quaternion rotation) override;
    bool ReleaseInstance(const std::shared_ptr<Engine::Scene::GameObject>& instance) override;

    // The template address a key resolves to; throws std::invalid_argument
    // "Unknown template key: {key}" when there is none.
    static std::string ResolveAddress(const AssetKey& key);

private:
    void Track(const std::shared_ptr<Engine::Scene::GameObject>& instance);

    std::unordered_map<const Engine::Scene::GameObject*, std::weak_ptr<Engine::Scene::GameObject>> _tracked;
};

}  // namespace Core::Common
