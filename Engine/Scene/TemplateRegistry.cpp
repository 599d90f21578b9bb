#include "Engine/Scene/TemplateRegistry.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateMarker.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Scene {

TemplateRegistry& TemplateRegistry::Instance() {
    static TemplateRegistry* instance = new TemplateRegistry();
    return *instance;
}

void TemplateRegistry::Register(std::string address, TemplateBuilder builder) {
    _builders[std::move(address)] = std::move(builder);
}

bool TemplateRegistry::Unregister(std::string_view address) {
    auto it = _builders.find(address);
    if (it == _builders.end()) return false;
    _builders.erase(it);
    return true;
}

bool TemplateRegistry::Contains(std::string_view address) const {
    return _builders.find(address) != _builders.end();
}

std::vector<std::string> TemplateRegistry::Addresses() const {
    std::vector<std::string> addresses;
    for (auto& [address, builder] : _builders) addresses.push_back(address);
    return addresses;
}

void TemplateRegistry::Clear() {
    _builders.clear();
    Instantiating.Clear();
}

std::shared_ptr<GameObject> TemplateRegistry::Instantiate(std::string_view address,
                                                          const std::shared_ptr<GameObject>& parent,
                                                          const TemplatePrepare& prepare) {
    return Build(address, prepare, nullptr, nullptr, parent);
}

std::shared_ptr<GameObject> TemplateRegistry::Instantiate(std::string_view address,
                                                          const std::shared_ptr<GameObject>& parent,
                                                          Vec3 position, Quaternion rotation,
                                                          const TemplatePrepare& prepare) {
    return Build(address, prepare, &position, &rotation, parent);
}

std::shared_ptr<GameObject> TemplateRegistry::Build(std::string_view address, const TemplatePrepare& prepare,
                                                    const Vec3* position, const Quaternion* rotation,
                                                    const std::shared_ptr<GameObject>& parent) {
    auto found = _builders.find(address);
    if (found == _builders.end())
        throw std::invalid_argument(fmt::format("Template '{}' is not registered", address));
    TemplateBuilder builder = found->second;
    auto& scenes = SceneManager::Instance();
    // Where a parentless instance goes, decided before the free build scope hides it.
    auto rootTarget = scenes.CreationTarget();

    std::shared_ptr<GameObject> root;
    {
        SceneManager::CreationScope freeObjects(nullptr);
        root = builder ? builder() : nullptr;
        if (!root) throw std::runtime_error(fmt::format("Template '{}' built no object", address));
        try {
            root->AddComponent<TemplateMarker>(std::string(address));
            Instantiating.Invoke(root);
            if (prepare) prepare(root);
        } catch (...) {
            DestroyImmediate(root);
            throw;
        }
    }
    // Placed first, awakened after, so Awake and OnEnable see the final placement.
    if (parent) {
        root->Reparent(parent, false);
    } else if (rootTarget && !root->GetScene() && !rootTarget->IsUnloaded()) {
        root->DetachFromOwner();
        root->AttachToSceneRoot(rootTarget);
    }
    if (position) root->TransformRef().SetPosition(*position);
    if (rotation) root->TransformRef().SetRotation(*rotation);
    root->RefreshLifecycle();
    return root;
}

}  // namespace Engine::Scene
