/*
 * Works out a canvas's sorting order from its controller and the chain above, and writes it at
 * start and in every late tick. The link to the parent is taken on waking and kept, so a
 * controller moved in the tree follows its new parent once ResetParent has run again.
 */
#include "Core/UI/Windows/CanvasSortOrderController.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

int CanvasSortOrderController::Order() const {
    return _root ? _order : ParentOrder() + _order;
}

// Walks up until a root or a missing parent, which counts as 0. With a root of 100, a middle of 10
// and a leaf of 1, the leaf gets 100 + 10 here and 111 from Order.
int CanvasSortOrderController::ParentOrder() const {
    auto parent = _parent.lock();
    if (!Engine::Scene::IsAlive(parent)) return 0;
    if (parent->_root) return parent->_order;
    return parent->ParentOrder() + parent->_order;
}

std::shared_ptr<Engine::UI::Canvas> CanvasSortOrderController::Canvas() {
    auto canvas = _canvas.lock();
    if (!Engine::Scene::IsAlive(canvas)) {
        canvas = GetComponent<Engine::UI::Canvas>();
        _canvas = canvas;
    }
    return canvas;
}

void CanvasSortOrderController::UpdateOrder() {
    auto canvas = Canvas();
    if (!canvas) return;
    if (!canvas->OverrideSorting()) canvas->SetOverrideSorting(true);
    const int order = Order();
    // Written just on a difference, so a tick without changes leaves the canvas alone.
    if (canvas->SortingOrder() != order) canvas->SetSortingOrder(order);
}

void CanvasSortOrderController::ResetParent() {
    _parent.reset();
    if (_root) return;
    auto parentTransform = GetTransform()->Parent();
    if (!parentTransform) return;
    // The search starts at the parent's object; from this one it would find this controller itself
    // and the walk would never end.
    _parent = parentTransform->GetGameObject()->GetComponentInParent<CanvasSortOrderController>(true);
}

void CanvasSortOrderController::Awake() {
    ResetParent();
}

void CanvasSortOrderController::Start() {
    UpdateOrder();
}

void CanvasSortOrderController::LateUpdate() {
    UpdateOrder();
}

}  // namespace Core::UI
