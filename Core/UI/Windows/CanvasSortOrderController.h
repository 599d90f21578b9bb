#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Canvas;
}

namespace Core::UI {

// Keeps nested canvases in a relative drawing order: a root controller's order is its own,
// any other adds its order to the sum along its chain of controllers up to the root. The
// canvas on the same object gets the order in every late tick, overriding inherited sorting.
class CanvasSortOrderController : public Engine::Scene::Component {
public:
    bool IsRoot() const { return _root; }
    void SetRoot(bool root) { _root = root; }
    int Order() const;
    int ParentOrder() const;
    std::shared_ptr<Engine::UI::Canvas> Canvas();
    // Stores the order; the next late tick applies it.
    void SetOrder(int order) { _order = order; }
    void UpdateOrder();
    // Takes the nearest controller at or above the parent transform (none for a root).
    void ResetParent();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    bool _root = false;
    int _order = 0;
    // Both live in the object's own tree or above it: weak, as a strong handle would hold it.
    std::weak_ptr<Engine::UI::Canvas> _canvas;
    std::weak_ptr<CanvasSortOrderController> _parent;
};

}  // namespace Core::UI
