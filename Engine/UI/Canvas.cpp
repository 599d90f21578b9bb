/*
 * Tracks the enabled canvases, fits screen-space root canvases to the screen and resolves the
 * effect of nested canvas groups. UpdatePlacement lets a CanvasScaler on the same object push its
 * factor into the canvas first, then sizes the root rect by it. RootCanvases filters and sorts a
 * copy of the shared list that enabling and disabling maintain. ResolveGroups caches nothing and
 * walks the ancestors at each call.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/ChangeStamp.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine::UI {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {
// Non-owning pointers in enabling order, so OnDisable must erase an entry before its canvas goes
// away. The static is built on first use, whatever the startup order.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    Engine::Scene::ChangeStamp::StructureChanged();
}
void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    Engine::Scene::ChangeStamp::StructureChanged();
}

void Canvas::SortingChanged() {
    MarkChanged();
    Engine::Scene::ChangeStamp::StructureChanged();
}

bool Canvas::IsRootCanvas() const {
    auto parent = Owner().Parent();
    // The search starts at the parent, since starting at this object would find the canvas itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::UpdatePlacement() {
    // The scaler runs first because the size and scale below are computed from its factor.
    if (auto scaler = GetComponent<CanvasScaler>()) scaler->Apply();
    if (_mode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto rect = GetRectTransform();
    if (!rect) return;
    float w = static_cast<float>(Engine::Render::Screen::Width());
    float h = static_cast<float>(Engine::Render::Screen::Height());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen again: at 540 pixels wide and factor 0.5 the rect is 1080
    // units wide, drawn at half scale.
    rect->SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    rect->SetLocalScale({_scaleFactor, _scaleFactor, 1.f});
    rect->SetLocalRotation(Engine::Scene::Quaternion::Identity());
    rect->SetPosition({w * 0.5f, h * 0.5f, 0.f});
}

Vec2 Canvas::ScreenToCanvasWorld(Vec2 screen) const {
    if (_mode == RenderMode::WorldSpace && _camera) {
        Vec3 world = _camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
        return {world.x, world.y};
    }
    return screen;
}

Vec2 Canvas::CanvasWorldToScreen(Vec3 world) const {
    if (_mode == RenderMode::WorldSpace && _camera) {
        Vec3 screen = _camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvases() {
    std::vector<std::shared_ptr<Canvas>> result;
    for (Canvas* canvas : EnabledCanvases())
        if (Engine::Scene::IsAlive(canvas) && canvas->IsRootCanvas())
            result.push_back(canvas->SharedFromThis<Canvas>());
    // Stable, so canvases with equal layer and order stay in enabling order.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        int la = Engine::Render::SortingLayers::IndexOf(a->SortingLayerName());
        int lb = Engine::Render::SortingLayers::IndexOf(b->SortingLayerName());
        if (la != lb) return la < lb;
        return a->SortingOrder() < b->SortingOrder();
    });
    return result;
}

float CanvasScaler::ComputeScale(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
    // Also keeps the divisions and logarithms below finite.
    if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float rw = screen.x / reference.x, rh = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending logarithms lets opposite ratios cancel: rw 2, rh 0.5 and match 0.5 give 1 +
            // (-1 - 1) * 0.5 = 0, so a scale of 1, where a plain average would give 1.25.
            float logW = std::log2(rw), logH = std::log2(rh);
            return std::pow(2.f, logW + (logH - logW) * match);
        }
    }
}

void CanvasScaler::Apply() {
    auto canvas = GetComponent<Canvas>();
    if (!canvas) return;
    if (_mode == ScaleMode::ConstantPixelSize) {
        canvas->SetScaleFactor(_constant);
        return;
    }
    Vec2 screen{static_cast<float>(Engine::Render::Screen::Width()),
                static_cast<float>(Engine::Render::Screen::Height())};
    canvas->SetScaleFactor(ComputeScale(screen, _reference, _match, _matchWidthOrHeight));
}

GroupState ResolveGroups(const Engine::Scene::GameObject& object) {
    GroupState state;
    for (auto current = const_cast<Engine::Scene::GameObject&>(object).shared_from_this(); current;
         current = current->Parent()) {
        auto group = current->GetComponent<CanvasGroup>();
        // A disabled group is passed over, its ignore flag included. Nested alphas of 0.5 and 0.5
        // resolve to 0.25.
        if (group && group->Enabled()) {
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            // Checked last, so the group that stops the walk still counts itself.
            if (group->IgnoreParentGroups()) break;
        }
    }
    return state;
}

}  // namespace Engine::UI
