/*
 * Keeps template builders by address and turns them into placed object trees. Both Instantiate
 * overloads end in Build, which runs the builder with new roots kept out of any scene, marks and
 * prepares the tree, then attaches, places and wakes it. Register also reports to the list Track
 * puts in _tracked, so a caller can learn which builders a group of registrations displaced.
 */
#include "Engine/Scene/TemplateRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateMarker.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Scene {

TemplateRegistry& TemplateRegistry::Instance() {
    // Allocated once and not deleted, so the registry stays usable while other statics are
    // destroyed at exit.
    static TemplateRegistry* instance = new TemplateRegistry();
    return *instance;
}

void TemplateRegistry::Register(std::string address, TemplateBuilder builder) {
    auto& slot = _builders[address];
    // Only the first registration of an address is recorded while tracking. With A registered
    // before, then B and C, the entry holds A; for a new address the slot is still empty here, and
    // so is the entry.
    if (_tracked && std::none_of(_tracked->begin(), _tracked->end(),
                                 [&](const Replaced& r) { return r.address == address; }))
        _tracked->push_back(Replaced{address, slot});
    slot = std::move(builder);
}

std::vector<TemplateRegistry::Replaced> TemplateRegistry::Track(const std::function<void()>& registering) {
    std::vector<Replaced> tracked;
    // Nested tracking: the outer caller sees what the inner one saw as well.
    auto* outer = std::exchange(_tracked, &tracked);
    // Puts the outer list back even when `registering` throws, so _tracked can't point at a list
    // that is gone.
    struct Restore {
        TemplateRegistry& registry;
        std::vector<Replaced>* outer;
        ~Restore() { registry._tracked = outer; }
    } restore{*this, outer};
    registering();
    // An address the outer list already has keeps its older builder, the one from before the outer
    // call began.
    if (outer)
        for (const auto& r : tracked)
            if (std::none_of(outer->begin(), outer->end(),
                             [&](const Replaced& o) { return o.address == r.address; }))
                outer->push_back(r);
    return tracked;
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
    // A copy, so the running builder survives if it replaces or unregisters its own address.
    TemplateBuilder builder = found->second;
    auto& scenes = SceneManager::Instance();
    // Where a parentless instance goes, decided before the free build scope hides it.
    auto rootTarget = scenes.CreationTarget();

    std::shared_ptr<GameObject> root;
    {
        SceneManager::CreationScope freeObjects(nullptr);
        // An empty builder ends in the same error as one that returns null.
        root = builder ? builder() : nullptr;
        if (!root) throw std::runtime_error(fmt::format("Template '{}' built no object", address));
        try {
            root->AddComponent<TemplateMarker>(std::string(address));
            Instantiating.Invoke(root);
            if (prepare) prepare(root);
        } catch (...) {
            // The tree is in no scene yet, so it is destroyed here before the error reaches the
            // caller.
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
    // Set after parenting, since a world position depends on the parent.
    if (position) root->TransformRef().SetPosition(*position);
    if (rotation) root->TransformRef().SetRotation(*rotation);
    root->RefreshLifecycle();
    return root;
}

}  // namespace Engine::Scene
