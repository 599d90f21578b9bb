/*
 * Keeps one stack of idle instances per key and falls back to the instantiator when a stack has
 * nothing alive. AssetPool picks the InstancePool by key when spawning, while despawning follows
 * the InstancePoolLink on the object, so no key is needed on the way back. Stored instances are
 * held by shared pointers and links point back weakly, which avoids an ownership cycle. An
 * instantiation may finish after its pool was destroyed, so the destroyed flag is read again once
 * the instance arrives.
 */
#include "Core/Common/Assets/AssetPool.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/Log.h"

namespace Core::Common {

using Engine::Scene::GameObject;
using Engine::Scene::IsAlive;
using Engine::Scene::Quaternion;
using Engine::Scene::Transform;
using Engine::Scene::Vec3;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

// ---- InstancePool --------------------------------------------------------------------

Task<std::shared_ptr<GameObject>> AssetPool::InstancePool::Spawn(std::shared_ptr<Transform> parent,
                                                                 Vec3 position, Quaternion rotation,
                                                                 CancellationToken cancellation) {
    // Tested before the stack is touched, so a cancelled spawn does not use up a stored instance.
    if (cancellation.IsCancellationRequested())
        return Engine::Tasks::FromResult(std::shared_ptr<GameObject>());
    // Dead entries are dropped as they are met. With a live A below a dead B, B is popped and
    // skipped, then A is returned; if both are dead the loop ends and a new instance is made.
    while (!_instances.empty()) {
        auto instance = std::move(_instances.back());
        _instances.pop_back();
        // Destroyed from outside while stored: skipped.
        if (!IsAlive(instance)) continue;
        instance->SetActive(true);
        auto transform = instance->GetTransform();
        transform->SetLocalPosition(position);
        transform->SetLocalRotation(rotation);
        transform->SetParent(parent, true);
        return Engine::Tasks::FromResult(std::move(instance));
    }
    return Instantiate(std::move(parent), position, rotation, std::move(cancellation));
}

Task<std::shared_ptr<GameObject>> AssetPool::InstancePool::Instantiate(std::shared_ptr<Transform> parent,
                                                                       Vec3 position, Quaternion rotation,
                                                                       CancellationToken cancellation) {
    // Holds this key pool alive across the await, since AssetPool::Destroy may drop its own
    // pointer in the meantime.
    auto self = shared_from_this();
    auto pending = self->_instantiator->InstantiateAsync(self->_key, parent, position, rotation);
    std::shared_ptr<GameObject> instance = co_await pending;
    // Both conditions can change during the wait. An instance that arrives too late is released,
    // not stored, because nobody would come to collect it.
    if (self->_destroyed || cancellation.IsCancellationRequested()) {
        if (instance) self->_instantiator->ReleaseInstance(instance);
        co_return nullptr;
    }
    if (!IsAlive(instance)) co_return nullptr;
    // The number advances only for instances that arrive alive, so discarded ones leave no gap.
    // For a template instance named Card the first becomes "Card (1)" and the next "Card (2)";
    // reuse from the stack keeps the name.
    instance->SetName(fmt::format("{} ({})", instance->Name(), self->_nextID));
    ++self->_nextID;
    auto link = instance->AddComponent<InstancePoolLink>();
    link->Pool = self;
    auto transform = instance->GetTransform();
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    co_return instance;
}

// Unlike Spawn, this neither activates nor places the instance; the caller takes it as it was
// stored.
bool AssetPool::InstancePool::TryGet(std::shared_ptr<GameObject>& instance) {
    if (_instances.empty()) {
        instance = nullptr;
        return false;
    }
    instance = std::move(_instances.back());
    _instances.pop_back();
    return true;
}

void AssetPool::InstancePool::Despawn(const std::shared_ptr<GameObject>& instance) {
    if (!instance) return;
    instance->SetActive(false);
    // Despawning twice must not store the object twice, or two later spawns would share it. The
    // search is linear in the number of stored instances.
    if (std::find(_instances.begin(), _instances.end(), instance) == _instances.end())
        _instances.push_back(instance);
}

void AssetPool::InstancePool::Clear() {
    // The list is detached first, so a release that leads back into this pool cannot disturb the
    // loop. The explicit clear is there because a moved-from vector has no guaranteed content.
    auto stored = std::move(_instances);
    _instances.clear();
    for (auto& instance : stored) {
        if (instance) _instantiator->ReleaseInstance(instance);
    }
}

void AssetPool::InstancePool::Destroy() {
    // An Instantiate still waiting holds this object and reads the flag when it resumes.
    _destroyed = true;
    Clear();
}

// ---- AssetPool -----------------------------------------------------------------------

AssetPool::AssetPool() : AssetPool(AssetInstantiator::Shared()) {}

AssetPool::AssetPool(std::shared_ptr<IAssetInstantiator> instantiator)
    : _instantiator(std::move(instantiator)) {
    if (!_instantiator) throw ArgumentNullException("instantiator");
}

Task<std::shared_ptr<GameObject>> AssetPool::Spawn(const AssetKey& key, std::shared_ptr<Transform> parent,
                                                   CancellationToken cancellation) {
    return Spawn(key, std::move(parent), Vec3::Zero(), Quaternion::Identity(), std::move(cancellation));
}

Task<std::shared_ptr<GameObject>> AssetPool::Spawn(const AssetKey& key, std::shared_ptr<Transform> parent,
                                                   Vec3 position, CancellationToken cancellation) {
    return Spawn(key, std::move(parent), position, Quaternion::Identity(), std::move(cancellation));
}

Task<std::shared_ptr<GameObject>> AssetPool::Spawn(const AssetKey& key, std::shared_ptr<Transform> parent,
                                                   Vec3 position, Quaternion rotation,
                                                   CancellationToken cancellation) {
    // Returning before GetOrCreate means a refused spawn leaves no empty key pool behind.
    if (key.IsMissing() || _destroyed) return Engine::Tasks::FromResult(std::shared_ptr<GameObject>());
    return GetOrCreate(key)->Spawn(std::move(parent), position, rotation, std::move(cancellation));
}

void AssetPool::Despawn(const std::shared_ptr<GameObject>& instance) {
    if (!IsAlive(instance)) {
        Engine::Log::Warning("[AssetSystem] Unable to despawn object: null");
        return;
    }
    auto link = instance->GetComponent<InstancePoolLink>();
    if (!link) {
        Engine::Scene::Destroy(instance);
        return;
    }
    // The link decides, not this AssetPool: an instance spawned by another pool goes back to that
    // one's stack.
    if (auto pool = link->Pool.lock()) {
        pool->Despawn(instance);
    } else {
        // Its pool has ended: the instance is never reused or released by it.
        instance->SetActive(false);
    }
}

void AssetPool::Insert(const AssetKey& key, const std::shared_ptr<GameObject>& instance, bool despawn) {
    if (key.IsMissing()) throw ArgumentNullException("key");
    if (!IsAlive(instance)) throw ArgumentNullException("instance");
    auto pool = GetOrCreate(key);
    auto link = instance->AddComponent<InstancePoolLink>();
    link->Pool = pool;
    // Without despawn the object stays as it is in the scene and enters the stack only when it is
    // despawned later.
    if (despawn) Despawn(instance);
}

bool AssetPool::TryGet(const AssetKey& key, std::shared_ptr<GameObject>& instance) {
    if (key.IsMissing()) {
        instance = nullptr;
        return false;
    }
    return GetOrCreate(key)->TryGet(instance);
}

void AssetPool::Clear(const AssetKey& key) {
    // Uses Find so that clearing an unknown key does not create a pool for it.
    if (auto pool = Find(key)) pool->Clear();
}

void AssetPool::Clear() {
    // Key pools stay in the map with their counters: if three instances were made before, the next
    // new one is still numbered 4.
    for (auto& [key, pool] : _pools) pool->Clear();
}

void AssetPool::Destroy() {
    _destroyed = true;
    // The moved map keeps the key pools alive until each is destroyed, then lets them go. After
    // that, links of instances still out no longer lock, unless something else holds the key pool.
    auto pools = std::move(_pools);
    _pools.clear();
    for (auto& [key, pool] : pools) pool->Destroy();
}

std::shared_ptr<AssetPool::InstancePool> AssetPool::Find(const AssetKey& key) const {
    auto it = _pools.find(key);
    return it == _pools.end() ? nullptr : it->second;
}

std::shared_ptr<AssetPool::InstancePool> AssetPool::GetOrCreate(const AssetKey& key) {
    // Indexing adds a null entry for a new key, which the next line fills. Callers have already
    // turned missing keys away. A text key and a reference key never share a pool, even with the
    // same text.
    auto& pool = _pools[key];
    if (!pool) pool = std::make_shared<InstancePool>(key, _instantiator);
    return pool;
}

}  // namespace Core::Common
