#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

namespace Core::Common {

// Base of application-wide components: the first instance to wake becomes Instance, is
// moved to the scene that survives every scene load and starts its work in Initialize;
// a later copy destroys its own scene object when it wakes. A derived class that
// overrides Awake calls this one first.
template <class T>
class SceneSingleton : public Engine::Scene::Component {
public:
    // The first instance; null when there is none or it has been destroyed.
    static std::shared_ptr<T> Instance() {
        auto instance = Slot().lock();
        return Engine::Scene::IsAlive(instance) ? instance : nullptr;
    }

protected:
    virtual void Initialize() {}

    void Awake() override {
        auto existing = Instance();
        if (existing && existing.get() != this) {
            Engine::Scene::Destroy(GetGameObject());
            return;
        }
        // Weak: the slot never keeps a destroyed instance's object in memory.
        Slot() = SharedFromThis<T>();
        Engine::Scene::DontDestroyOnLoad(GetGameObject());
        Initialize();
    }

private:
    static std::weak_ptr<T>& Slot() {
        static std::weak_ptr<T> slot;
        return slot;
    }
};

}  // namespace Core::Common
