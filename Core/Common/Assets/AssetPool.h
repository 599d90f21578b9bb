#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/IAssetInstantiator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Common {

// Scene objects spawned from templates by key and reused: a despawned instance is
// deactivated and stored for the next spawn of its key, most recently despawned first;
// only clearing releases stored instances through the asset system. Each owner creates,
// clears and destroys its own pool. Main thread only.
//
//     auto view = co_await _pool.Spawn(reference, root, token);   // null: nothing to show
//     ...
//     _pool.Despawn(view);
//
// There is no limit: a key pool keeps every instance despawned into it until cleared.
class AssetPool {
public:
    class InstancePool;

    // On every instance the pool makes or adopts: names the key pool it belongs to. The
    // pool does not keep its key pools alive through it; an instance whose pool has ended
    // is only deactivated when despawned.
    class InstancePoolLink : public Engine::Scene::Component {
    public:
        std::weak_ptr<InstancePool> Pool;
    };

    // The instances of one key.
    class InstancePool : public std::enable_shared_from_this<InstancePool> {
    public:
        InstancePool(AssetKey key, std::shared_ptr<IAssetInstantiator> instantiator)
            : _key(std::move(key)), _instantiator(std::move(instantiator)) {}

        const AssetKey& Key() const { return _key; }
        bool IsDestroyed() const { return _destroyed; }
        std::size_t StoredCount() const { return _instances.size(); }
        int NextID() const { return _nextID; }

        Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> Spawn(
            std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
            Engine::Scene::Quaternion rotation, Engine::Tasks::CancellationToken cancellation);
        Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> Instantiate(
            std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
            Engine::Scene::Quaternion rotation, Engine::Tasks::CancellationToken cancellation);
        // Pops the most recently despawned instance, without checking that it still exists.
        bool TryGet(std::shared_ptr<Engine::Scene::GameObject>& instance);
        void Despawn(const std::shared_ptr<Engine::Scene::GameObject>& instance);
        void Clear();
        void Destroy();

    private:
        AssetKey _key;
        std::shared_ptr<IAssetInstantiator> _instantiator;
        std::vector<std::shared_ptr<Engine::Scene::GameObject>> _instances;  // a stack: last is next
        bool _destroyed = false;
        int _nextID = 1;
    };

    // Instances come from the shared template instantiator (AssetInstantiator).
    AssetPool();
    explicit AssetPool(std::shared_ptr<IAssetInstantiator> instantiator);
    ~AssetPool() = default;
    AssetPool(const AssetPool&) = delete;
    AssetPool& operator=(const AssetPool&) = delete;

    // An instance of the key under `parent`: a stored one made active, placed and
    // re-parented, or a new one named "<name> (<n>)" (n counts the key's new instances
    // from 1). Null, never an error, for a missing key, a destroyed pool or a requested
    // cancellation; an instantiation failure fails the task.
    Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> Spawn(
        const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent,
        Engine::Tasks::CancellationToken cancellation = {});
    Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> Spawn(
        const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
        Engine::Tasks::CancellationToken cancellation = {});
    Engine::Tasks::Task<std::shared_ptr<Engine::Scene::GameObject>> Spawn(
        const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent, Engine::Scene::Vec3 position,
        Engine::Scene::Quaternion rotation, Engine::Tasks::CancellationToken cancellation = {});

    // Back into its key pool: deactivated and stored once, under its current parent. A
    // missing or destroyed object logs "[AssetSystem] Unable to despawn object: null"; one
    // the pool never saw is destroyed.
    void Despawn(const std::shared_ptr<Engine::Scene::GameObject>& instance);

    // Adopts an existing object for the key (a new link every time), despawning it at once
    // when `despawn` is set. A missing key or object throws ArgumentNullException.
    void Insert(const AssetKey& key, const std::shared_ptr<Engine::Scene::GameObject>& instance,
                bool despawn);

    // Creates the key pool when absent; pops the most recently stored instance (false
    // when none, or for a missing key).
    bool TryGet(const AssetKey& key, std::shared_ptr<Engine::Scene::GameObject>& instance);

    // Hands the stored instances of the key (or of every key) to the asset system's
    // instance release; spawned instances that are out are not touched.
    void Clear(const AssetKey& key);
    void Clear();

    // Ends the pool for good: every spawn gives null from now on, and an instantiation
    // still on its way is released when it arrives.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // The key pool of a key, or null.
    std::shared_ptr<InstancePool> Find(const AssetKey& key) const;

private:
    std::shared_ptr<InstancePool> GetOrCreate(const AssetKey& key);

    std::shared_ptr<IAssetInstantiator> _instantiator;
    std::unordered_map<AssetKey, std::shared_ptr<InstancePool>> _pools;
    bool _destroyed = false;
};

}  // namespace Core::Common
