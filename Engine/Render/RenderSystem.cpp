/*
 * Draws a frame: it lists the scene's renderers, sorts them, and for each camera culls them,
 * collects their geometry and submits it to the backend in screen pixels. Screen passes then run
 * on top, before the frame ends. The renderer list is cached between frames and rebuilt when the
 * hierarchy stamp moves. It holds raw pointers, so code that touches an entry after other code has
 * run must go through the `alive` check in DrawFrame.
 */
#include "Engine/Render/RenderSystem.h"

#include <algorithm>
#include <tuple>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/ChangeStamp.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Render {

RenderSystem& RenderSystem::Instance() {
    static RenderSystem system;
    return system;
}

void RenderSystem::SetBackend(std::shared_ptr<IRenderBackend> backend) {
    _backend = std::move(backend);
    // Screen has the right size at once, before the first frame is drawn.
    if (_backend) Screen::SetSize(_backend->Width(), _backend->Height());
}

void RenderSystem::AttachToLoop() {
    // A second call must not subscribe again, or each frame would be drawn twice.
    if (_subscription.Active()) return;
    _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::Render,
                                                                    [this] { DrawFrame(); });
}

std::uint64_t RenderSystem::AddScreenPass(int order, ScreenPass pass) {
    Pass entry{order, ++_nextPass, std::move(pass)};
    // upper_bound places the pass after those of equal order, so passes with the same order run in
    // the order they were added.
    auto at = std::upper_bound(_passes.begin(), _passes.end(), entry,
                               [](const Pass& a, const Pass& b) { return a.order < b.order; });
    _passes.insert(at, std::move(entry));
    return _nextPass;
}

void RenderSystem::RemoveScreenPass(std::uint64_t id) {
    std::erase_if(_passes, [&](const Pass& pass) { return pass.id == id; });
}

void RenderSystem::Reset() {
    _backend.reset();
    _passes.clear();
    _subscription.Reset();
    _list.Clear();
    _listed.clear();
    _listedValid = false;
    _lastRendererCount = 0;
}

// Maps world positions through the camera's local space and viewport to pixels. `screen` is the
// caller's buffer, reused across batches.
void RenderSystem::Submit(IRenderBackend& backend, const Camera& camera, const DrawList& list,
                          std::vector<Vertex>& screen) {
    auto toLocal = camera.GetTransform()->WorldToLocalMatrix();
    float halfH = camera.OrthographicSize();
    float halfW = halfH * camera.Aspect();
    auto view = camera.ViewportRect();
    float screenW = static_cast<float>(backend.Width()), screenH = static_cast<float>(backend.Height());
    float left = view.x * screenW, bottom = view.y * screenH;
    float pw = view.width * screenW, ph = view.height * screenH;
    for (const auto& batch : list.Batches()) {
        screen.resize(batch.vertexCount);
        for (std::size_t i = 0; i < batch.vertexCount; ++i) {
            const WorldVertex& v = list.Vertices()[batch.firstVertex + i];
            auto local = toLocal.MultiplyPoint3x4(v.position);
            float sx = left + (local.x / (2.f * halfW) + 0.5f) * pw;
            // With orthographic size 5, a full viewport and height 1920, local y 2.5 gives (2.5 /
            // 10 + 0.5) * 1920 = 1440 from the bottom. The next line turns that into 480 from the
            // top.
            float sy = bottom + (local.y / (2.f * halfH) + 0.5f) * ph;
            screen[i] = {sx, screenH - sy, v.color, v.u, v.v};
        }
        // Indices are passed on unchanged while `screen` holds this batch's vertices only, so they
        // must count from the batch's first vertex.
        backend.DrawGeometry(
            batch.texture, screen,
            std::span<const int>(list.Indices().data() + batch.firstIndex, batch.indexCount));
    }
}

void RenderSystem::DrawFrame() {
    if (!_backend) return;
    // Repeated each frame so that a backend whose size has changed is picked up.
    Screen::SetSize(_backend->Width(), _backend->Height());
    auto cameras = Camera::AllCameras();
    Engine::Scene::Color clear =
        cameras.empty() ? Engine::Scene::Color::Black() : cameras.front()->BackgroundColor();
    _backend->BeginFrame(ToRgba8(clear.WithAlpha(1.f)));

    RefreshRenderers();
    // Until the hierarchy changes every renderer listed is alive; after a change (a renderer
    // that changed it while emitting) each is looked up before it is touched, and one
    // destroyed meanwhile is not drawn.
    auto alive = [this](const Listed& listed, std::shared_ptr<Engine::Scene::GameObject>& held) {
        // An unchanged stamp means the raw pointers still hold, which spares a lock per renderer.
        // Otherwise `held` keeps the object alive while the caller uses it.
        if (Engine::Scene::ChangeStamp::Hierarchy() == _listedAt) return true;
        held = listed.object.lock();
        return held != nullptr && !listed.renderer->IsDestroyed();
    };
    auto& items = _items;
    items.clear();
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        const Listed& listed = _listed[i];
        Renderer* r = listed.renderer;
        if (!r->IsActiveAndEnabled() || !r->Visible() || r->IsDestroyed()) continue;
        int layer = SortingLayers::IndexOf(r->SortingLayerName());
        int order = r->SortingOrder();
        // A group replaces the renderer's own layer and order, but depth still comes from the
        // renderer, so members of a group sort by z among themselves.
        if (const SortingGroup* group = listed.group) {
            layer = SortingLayers::IndexOf(group->SortingLayerName());
            order = group->SortingOrder();
        }
        items.push_back({layer, order, r->Owner().TransformRef().Position().z, i, r});
    }
    // The sequence is unique per item, so no two compare equal and std::sort, which is not stable,
    // still gives the same order each frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Farther (larger z) first at equal layer and order; then hierarchy order.
        return std::make_tuple(a.layer, a.order, -a.depth, a.sequence) <
               std::make_tuple(b.layer, b.order, -b.depth, b.sequence);
    });

    _lastRendererCount = 0;
    for (auto& camera : cameras) {
        auto view = camera->ViewportRect();
        auto visible = camera->WorldRect();
        float w = static_cast<float>(_backend->Width()), h = static_cast<float>(_backend->Height());
        // The viewport has y up and the clip rectangle counts from the top. A lower half (y 0,
        // height 0.5) at height 1920 starts at (1 - 0 - 0.5) * 1920 = 960.
        _backend->SetClip(IntRect{static_cast<int>(view.x * w),
                                  static_cast<int>((1.f - view.y - view.height) * h),
                                  static_cast<int>(view.width * w), static_cast<int>(view.height * h)});
        _list.Clear();
        for (auto& item : items) {
            std::shared_ptr<Engine::Scene::GameObject> held;
            if (!alive(_listed[item.sequence], held)) continue;
            if (!camera->DrawsLayer(item.renderer->Owner().Layer())) continue;
            auto bounds = item.renderer->WorldBounds();
            auto lo = bounds.Min(), hi = bounds.Max();
            // Only x and y are tested, and a box that just touches the edge is still drawn.
            if (hi.x < visible.x || lo.x > visible.XMax() || hi.y < visible.y || lo.y > visible.YMax())
                continue;
            item.renderer->Emit(_list, *camera);
            // Counts draws per camera: a renderer seen by two cameras adds two.
            ++_lastRendererCount;
        }
        Submit(*_backend, *camera, _list, _screen);
    }
    // Lifts the last camera's clip so that the screen passes can cover the whole screen.
    _backend->SetClip(std::nullopt);
    // By index: a pass may add or remove passes; those added run from the next frame.
    for (std::size_t i = 0, count = _passes.size(); i < count && i < _passes.size(); ++i) {
        // Called through a copy, since a pass that adds or removes passes can move or destroy the
        // stored function while it runs.
        auto draw = _passes[i].draw;
        draw(*_backend);
    }
    _backend->EndFrame();
    // Drops the raw renderer pointers but keeps the capacity for the next frame.
    _items.clear();
}

// Walks the loaded scenes and the DontDestroyOnLoad scene in order. An entry's place in the list
// becomes the last tie-breaker of the sort, so the order of this walk shows on screen.
void RenderSystem::RefreshRenderers() {
    if (_listedValid && _listedAt == Engine::Scene::ChangeStamp::Hierarchy()) return;
    _listed.clear();
    auto& scenes = Engine::Scene::SceneManager::Instance();
    std::vector<std::shared_ptr<Engine::Scene::Scene>> live = scenes.LoadedScenes();
    if (scenes.DontDestroyOnLoadScene()) live.push_back(scenes.DontDestroyOnLoadScene());
    for (auto& scene : live) {
        if (!scene) continue;
        for (auto& root : scene->RootObjects()) {
            if (!Engine::Scene::IsAlive(root) || !root->ActiveInHierarchy()) continue;
            for (auto& renderer : root->GetComponentsInChildren<Renderer>(false)) {
                // Looked up once here and cached, so DrawFrame doesn't have to search the parents
                // each frame.
                auto group = renderer->GetComponentInParent<SortingGroup>();
                _listed.push_back({renderer->GetGameObject(), renderer.get(), group.get()});
            }
        }
    }
    _listedAt = Engine::Scene::ChangeStamp::Hierarchy();
    _listedValid = true;
}

}  // namespace Engine::Render
