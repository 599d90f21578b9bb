/*
 * Reports a UI rectangle to the layout manager on every update. Each report is read afresh from
 * the transform, the screen and the root canvas, so changes of resolution or anchors reach the
 * targets on the next update.
 */
#include "Game/Quillon/View/WorldLayout/WorldLayoutRect.h"

#include "Core/Common/Scene/TransformExtensions.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"

namespace Game::Quillon {

namespace {

// The outermost canvas above the component, or null.
std::shared_ptr<Engine::UI::Canvas> RootCanvas(const Engine::Scene::Component& component) {
    auto canvas = component.GetComponentInParent<Engine::UI::Canvas>();
    while (canvas && !canvas->IsRootCanvas()) {
        // The search restarts from the canvas's parent, since a search from the canvas's own
        // object would find the same canvas again.
        auto parent = canvas->GetTransform()->Parent();
        auto above = parent ? parent->GetComponentInParent<Engine::UI::Canvas>() : nullptr;
        // With no canvas further up, the last one found stands as the root.
        if (!above) break;
        canvas = above;
    }
    return canvas;
}

}  // namespace

void WorldLayoutRect::Awake() {
    _rectTransform = GetRectTransform();
}

WorldLayoutRectInfo WorldLayoutRect::Info() const {
    WorldLayoutRectInfo info;
    auto rect = _rectTransform.lock();
    // Covers a call made before Awake has stored the handle.
    if (!rect) rect = GetRectTransform();
    if (!rect) return info;
    info.WorldCenter = Core::Common::TransformExtensions::GetBounds(*rect).center;
    info.AnchorMin = rect->AnchorMin();
    info.AnchorMax = rect->AnchorMax();
    info.SizeDelta = rect->SizeDelta();
    // A screen-space root canvas covers the screen.
    info.CanvasWidth = static_cast<float>(Engine::Render::Screen::Width());
    info.CanvasHeight = static_cast<float>(Engine::Render::Screen::Height());
    // Without a canvas the scale factor keeps its default of 1.
    if (auto canvas = RootCanvas(*this)) info.ScaleFactor = canvas->ScaleFactor();
    return info;
}

void WorldLayoutRect::Update() {
    // Does nothing until a manager is injected, and stops once that manager is gone.
    if (auto manager = _manager.lock()) manager->LayoutElement(_elementId, Info());
}

}  // namespace Game::Quillon
