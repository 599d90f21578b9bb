#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class GameObject;
}

namespace Core::UI {

// Switches its targets on and off together with its own object (the other way round when
// inverted).
class DependentActivity : public Engine::Scene::Component {
public:
    void SetTargets(const std::vector<std::shared_ptr<Engine::Scene::GameObject>>& targets);
    bool Invert() const { return _invert; }
    void SetInvert(bool invert) { _invert = invert; }

    void Show();
    void Hide();

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }

private:
    void Apply(bool active);

    // Usually objects of the same view: weak, as strong handles could hold the view.
    std::vector<std::weak_ptr<Engine::Scene::GameObject>> _targets;
    bool _invert = false;
};

}  // namespace Core::UI
