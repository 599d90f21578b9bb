#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine::UI {

using Engine::Scene::GameObject;
using Engine::Scene::Rect;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

struct WalkState {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;  // screen pixels from the lower left
};

Rect ScreenRectOf(const Canvas& canvas, const Engine::Scene::RectTransform& rect) {
    auto corners = rect.WorldCorners();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& corner : corners) {
        Vec2 p = canvas.CanvasWorldToScreen(corner);
        lo = Vec2::Min(lo, p);
        hi = Vec2::Max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

template <class Visit>
void WalkObject(const Canvas& canvas, const std::shared_ptr<GameObject>& object, WalkState state, bool isRoot,
                Visit& visit) {
    if (!Engine::Scene::IsAlive(object) || !object->ActiveSelf()) return;
    if (!isRoot) {
        if (auto nested = object->GetComponent<Canvas>();
            nested && nested->Enabled() && nested->OverrideSorting())
            return;
    }
    if (auto group = object->GetComponent<CanvasGroup>(); group && group->Enabled()) {
        if (group->IgnoreParentGroups()) state = WalkState{1.f, true, true, state.clip};
        state.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        state.interactable = state.interactable && group->Interactable();
    }
    visit(*object, state);
    if (auto mask = object->GetComponent<Mask>(); mask && mask->Enabled()) {
        if (auto rect = object->GetRectTransform())
            state.clip = Intersect(state.clip, ScreenRectOf(canvas, *rect));
    }
    for (auto& child : object->Children()) WalkObject(canvas, child, state, false, visit);
}

}  // namespace

UISystem& UISystem::Instance() {
    static UISystem system;
    return system;
}

void UISystem::Attach() {
    if (!_layout.Active()) {
        _layout = Engine::Runtime::MainLoop::Instance().Subscribe(
            Engine::Runtime::Phase::Render, [this] { UpdateLayout(); }, -100);
    }
    auto& render = Engine::Render::RenderSystem::Instance();
    render.RemoveScreenPass(_pass);
    _pass = render.AddScreenPass(ScreenPassOrder,
                                 [this](Engine::Render::IRenderBackend& backend) { Draw(backend); });
    _passRegistered = true;
}

void UISystem::Reset() {
    _layout.Reset();
    if (_passRegistered) Engine::Render::RenderSystem::Instance().RemoveScreenPass(_pass);
    _passRegistered = false;
    _list.Clear();
}

std::vector<std::shared_ptr<Canvas>> UISystem::CanvasesInOrder() {
    std::vector<std::shared_ptr<Canvas>> result;
    for (auto& root : Canvas::RootCanvases()) {
        result.push_back(root);
        for (auto& nested : root->GetComponentsInChildren<Canvas>(false))
            if (nested != root && nested->Enabled() && nested->OverrideSorting()) result.push_back(nested);
    }
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        int la = Engine::Render::SortingLayers::IndexOf(a->SortingLayerName());
        int lb = Engine::Render::SortingLayers::IndexOf(b->SortingLayerName());
        if (la != lb) return la < lb;
        return a->SortingOrder() < b->SortingOrder();
    });
    return result;
}

template <class Visit>
void UISystem::Walk(Canvas& canvas, Visit&& visit) {
    WalkState state;
    // A nested canvas inherits the groups and masks above it.
    if (!canvas.IsRootCanvas()) {
        if (auto parent = canvas.Owner().Parent()) {
            auto groups = ResolveGroups(*parent);
            state.alpha = groups.alpha;
            state.blocksRaycasts = groups.blocksRaycasts;
            state.interactable = groups.interactable;
            for (auto ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
                auto mask = ancestor->GetComponent<Mask>();
                auto rect = ancestor->GetRectTransform();
                if (mask && mask->Enabled() && rect)
                    state.clip = Intersect(state.clip, ScreenRectOf(canvas, *rect));
            }
        }
    }
    WalkObject(canvas, canvas.GetGameObject(), state, true, visit);
}

void UISystem::UpdateLayout() {
    for (auto& canvas : Canvas::RootCanvases()) {
        canvas->UpdatePlacement();
        // Content fitters first, children before parents, so groups see fitted sizes.
        auto fitters = canvas->GetComponentsInChildren<ContentSizeFitter>(false);
        for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
            if ((*it)->Enabled()) (*it)->Fit();
        for (auto& group : canvas->GetComponentsInChildren<LayoutGroup>(false))
            if (group->Enabled()) group->Arrange();
        // A fitter whose size depends on a group's children runs once more after them.
        for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
            if ((*it)->Enabled() && (*it)->GetComponent<LayoutGroup>()) (*it)->Fit();
    }
}

void UISystem::Draw(Engine::Render::IRenderBackend& backend) {
    float screenH = static_cast<float>(backend.Height());
    std::optional<Rect> currentClip;
    bool clipSet = false;
    for (auto& canvas : CanvasesInOrder()) {
        Walk(*canvas, [&](GameObject& object, const WalkState& state) {
            if (state.alpha <= 0.f) return;
            auto mask = object.GetComponent<Mask>();
            for (auto& graphic : object.GetComponents<Graphic>()) {
                if (!graphic->IsActiveAndEnabled()) continue;
                if (mask && mask->Enabled() && !mask->ShowMaskGraphic()) continue;
                auto rect = object.GetRectTransform();
                if (!rect) continue;
                if (!clipSet || currentClip != state.clip) {
                    if (state.clip) {
                        backend.SetClip(Engine::Render::IntRect{
                            static_cast<int>(state.clip->x), static_cast<int>(screenH - state.clip->YMax()),
                            static_cast<int>(std::lround(state.clip->width)),
                            static_cast<int>(std::lround(state.clip->height))});
                    } else {
                        backend.SetClip(std::nullopt);
                    }
                    currentClip = state.clip;
                    clipSet = true;
                }
                _list.Clear();
                float pixelScale = std::fabs(rect->LossyScale().x);
                graphic->Populate(_list, state.alpha, pixelScale);
                auto toWorld = rect->LocalToWorldMatrix();
                for (const auto& batch : _list.Batches()) {
                    _screen.resize(batch.vertexCount);
                    for (std::size_t i = 0; i < batch.vertexCount; ++i) {
                        const auto& v = _list.Vertices()[batch.firstVertex + i];
                        Vec2 p = canvas->CanvasWorldToScreen(toWorld.MultiplyPoint3x4(v.position));
                        _screen[i] = {p.x, screenH - p.y, v.color, v.u, v.v};
                    }
                    backend.DrawGeometry(
                        batch.texture, _screen,
                        std::span<const int>(_list.Indices().data() + batch.firstIndex, batch.indexCount));
                }
            }
        });
    }
    if (clipSet) backend.SetClip(std::nullopt);
}

std::vector<RaycastResult> UISystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (auto& canvas : CanvasesInOrder()) {
        if (auto caster = canvas->Owner().GetComponent<GraphicRaycaster>(); caster && !caster->Enabled())
            continue;
        Vec2 world = canvas->ScreenToCanvasWorld(screen);
        Walk(*canvas, [&](GameObject& object, const WalkState& state) {
            ++depth;
            if (!state.blocksRaycasts) return;
            if (state.clip && !state.clip->Contains(screen)) return;
            auto rect = object.GetRectTransform();
            if (!rect) return;
            for (auto& graphic : object.GetComponents<Graphic>()) {
                if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
                Vec3 local = rect->InverseTransformPoint({world.x, world.y, 0.f});
                Rect area = rect->GetRect();
                Vec2 p{local.x, local.y};
                // Edges count as inside, so adjacent widgets share no gap.
                if (p.x < area.x || p.x > area.XMax() || p.y < area.y || p.y > area.YMax()) continue;
                if (!graphic->HitTest(p)) continue;
                hits.push_back({object.shared_from_this(), graphic, object.Layer(), depth});
                break;
            }
        });
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.depth > b.depth; });
    return hits;
}

}  // namespace Engine::UI
