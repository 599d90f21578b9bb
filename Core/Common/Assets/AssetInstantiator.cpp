/*
 * Resolves a key to a template address, builds the instance at once and wraps it in a finished
 * task. Each instance is remembered by a weak pointer, which keeps nothing alive but lets
 * ReleaseInstance destroy only objects made here.
 */
#include "Core/Common/Assets/AssetInstantiator.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Core::Common {

using Engine::Scene::GameObject;

std::shared_ptr<AssetInstantiator> AssetInstantiator::Shared() {
    static auto shared = std::make_shared<AssetInstantiator>();
    return shared;
}

std::string AssetInstantiator::ResolveAddress(const AssetKey& key) {
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    const std::string& text = key.RuntimeKey();
    if (!key.IsMissing() && !text.empty()) {
        // Plain text is tried as a template address before the catalog; a reference goes to the
        // catalog first and falls back to its own text at the end.
        if (!key.IsReference() && templates.Contains(text)) return text;
        Engine::Assets::ResourceLocation location;
        if (Engine::Assets::AssetSystem::Instance().Locate(text, "", location) &&
            templates.Contains(location.address))
            return location.address;
        if (key.IsReference() && templates.Contains(text)) return text;
    }
    throw std::invalid_argument(fmt::format("Unknown template key: {}", key.ToString()));
}

Engine::Tasks::Task<std::shared_ptr<GameObject>> AssetInstantiator::InstantiateAsync(
    const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
    Engine::Scene::Quaternion rotation) {
    // A failed lookup or build travels inside the task, so callers meet it when they await, not at
    // the call.
    try {
        std::string address = ResolveAddress(key);
        std::shared_ptr<GameObject> parentObject = parent ? parent->GetGameObject() : nullptr;
        auto instance = Engine::Scene::TemplateRegistry::Instance().Instantiate(address, parentObject,
                                                                                position, rotation);
        Track(instance);
        return Engine::Tasks::FromResult(std::move(instance));
    } catch (...) {
        return Engine::Tasks::FromException<std::shared_ptr<GameObject>>(std::current_exception());
    }
}

void AssetInstantiator::Track(const std::shared_ptr<GameObject>& instance) {
    if (!instance) return;
    // Sweeps entries whose objects ended without ReleaseInstance; otherwise the map would keep
    // growing.
    std::erase_if(_tracked, [](const auto& entry) { return entry.second.expired(); });
    _tracked[instance.get()] = instance;
}

bool AssetInstantiator::ReleaseInstance(const std::shared_ptr<GameObject>& instance) {
    if (!instance) return false;
    auto it = _tracked.find(instance.get());
    // A new object can reuse a dead one's address, so the weak pointer must still lead to this
    // very instance. Erasing the entry before destroying makes a second release return false.
    if (it == _tracked.end() || it->second.lock() != instance) return false;
    _tracked.erase(it);
    Engine::Scene::Destroy(instance);
    return true;
}

}  // namespace Core::Common
