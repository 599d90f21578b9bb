#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Container {
class Container;
}

namespace Engine::Scene {

class GameObject;

// One loaded (or loading) scene: its root objects in order and its scene container.
// Made by SceneManager; a scene stays a valid handle after it is unloaded.
class Scene : public std::enable_shared_from_this<Scene> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    Scene(Passkey, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Distinct for every scene made in this run (two loads of one name differ).
    int Handle() const { return _handle; }
    // Built, activated and not yet unloaded: its objects run the component lifecycle.
    bool IsLoaded() const { return _loaded; }
    bool IsUnloaded() const { return _unloaded; }

    std::vector<std::shared_ptr<GameObject>> RootObjects() const { return _roots; }
    std::size_t RootCount() const { return _roots.size(); }

    // The scene's container (context id = the scene name), made when the load starts and
    // torn down when the scene unloads. Null for the initial and the don't-destroy-on-load
    // scenes.
    const std::shared_ptr<Engine::Container::Container>& SceneContainer() const { return _container; }

private:
    friend class GameObject;
    friend class SceneManager;

    std::string _name;
    int _handle;
    bool _loaded = false;
    bool _unloaded = false;
    std::vector<std::shared_ptr<GameObject>> _roots;
    std::shared_ptr<Engine::Container::Container> _container;
};

}  // namespace Engine::Scene
