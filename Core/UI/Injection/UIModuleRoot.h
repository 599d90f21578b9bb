#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Injection/UIModule.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// A named place in a host view that modules are injected into. Injections lists them in
// display order, and their sibling positions under the root follow it. Modules are the
// root's children, so the root holds them.
class UIModuleRoot : public Engine::Scene::Component {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }

    // The listed modules that still exist.
    std::vector<std::shared_ptr<UIModule<>>> Injections() const;
    // Lists modules placed with the view (they are pooled when the injector starts).
    void SetInjections(std::vector<std::shared_ptr<UIModule<>>> modules) { _injections = std::move(modules); }

    // The first listed module with the instance id, or null.
    std::shared_ptr<UIModule<>> Find(const std::string& instanceID) const;
    // Inserts by Order, after the modules of equal order (or by the object's comparer, which
    // re-sorts the whole list), and moves the children to follow the list.
    void Place(const std::shared_ptr<UIModule<>>& module);
    bool Remove(const std::shared_ptr<UIModule<>>& module);
    // Empties the list and gives back what it held.
    std::vector<std::shared_ptr<UIModule<>>> TakeAll();

private:
    void Prune();

    std::string _id;
    std::vector<std::shared_ptr<UIModule<>>> _injections;
};

}  // namespace Core::UI
