#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

// Finds and calls the components that handle an event. Only components that are enabled
// on an object active in a loaded scene take events.
struct ExecuteEvents {
    // The handlers of type T on one object.
    template <class T>
    static std::vector<T*> Handlers(const Engine::Scene::GameObject& object) {
        std::vector<T*> result;
        if (!Engine::Scene::IsAlive(&object)) return result;
        for (auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(component.get())) result.push_back(handler);
        }
        return result;
    }

    template <class T>
    static bool CanHandle(const Engine::Scene::GameObject& object) {
        return !Handlers<T>(object).empty();
    }

    // The first object from `object` up its parent chain that has a handler of type T.
    template <class T>
    static std::shared_ptr<Engine::Scene::GameObject> GetEventHandler(
        const std::shared_ptr<Engine::Scene::GameObject>& object) {
        for (auto current = object; current; current = current->Parent())
            if (CanHandle<T>(*current)) return current;
        return nullptr;
    }

    // Calls `call(handler)` on every handler of type T on the object; returns whether
    // there was one. The components are held for the call, so a handler may destroy them.
    template <class T, class Call>
    static bool Execute(const std::shared_ptr<Engine::Scene::GameObject>& object, Call&& call) {
        if (!Engine::Scene::IsAlive(object)) return false;
        auto keep = object;  // NOLINT(performance-unnecessary-copy-initialization): owns it through the calls
        bool any = false;
        for (auto& component : keep->Components()) {
            // Checked at the call: an earlier handler may have disabled a later one.
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(component.get())) {
                any = true;
                // A failing handler is logged and the others still get the event.
                try {
                    call(*handler);
                } catch (const std::exception& error) {
                    Engine::Log::Exception("[UI] Event handler failed on '" + component->Name() + "'", error);
                }
            }
        }
        return any;
    }

    // Executes on the first object up the parent chain that handles T; returns that object.
    template <class T, class Call>
    static std::shared_ptr<Engine::Scene::GameObject> ExecuteHierarchy(
        const std::shared_ptr<Engine::Scene::GameObject>& object, Call&& call) {
        auto target = GetEventHandler<T>(object);
        if (target) Execute<T>(target, call);
        return target;
    }
};

// Shorthand for ExecuteEvents::GetEventHandler.
template <class T>
std::shared_ptr<Engine::Scene::GameObject> GetEventHandler(
    const std::shared_ptr<Engine::Scene::GameObject>& object) {
    return ExecuteEvents::GetEventHandler<T>(object);
}

}  // namespace Engine::UI
