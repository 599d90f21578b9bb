#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Runtime/MainLoop.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::Render {

class Camera;
class Renderer;
class SortingGroup;

// Draws a frame in the loop's Render phase: every camera (by depth) draws the renderers
// of the loaded scenes on its layers, sorted by sorting layer, order, distance and
// hierarchy; then the screen passes (canvases, overlays) run in their order.
class RenderSystem {
public:
    static RenderSystem& Instance();

    void SetBackend(std::shared_ptr<IRenderBackend> backend);
    const std::shared_ptr<IRenderBackend>& Backend() const { return _backend; }
    // Subscribes DrawFrame to the loop (again after a loop reset).
    void AttachToLoop();

    // A pass drawn in screen space after the cameras; lower orders first. Passes that run
    // before the canvases use orders below 0.
    using ScreenPass = std::function<void(IRenderBackend& backend)>;
    std::uint64_t AddScreenPass(int order, ScreenPass pass);
    void RemoveScreenPass(std::uint64_t id);

    void DrawFrame();
    void Reset();

    // The last frame's sorted renderers per camera (for tests and tools).
    int LastRendererCount() const { return _lastRendererCount; }

    // Projects the draw list through the camera into the backend; `screen` is scratch space.
    static void Submit(IRenderBackend& backend, const Camera& camera, const DrawList& list,
                       std::vector<Vertex>& screen);

private:
    struct Pass {
        int order;
        std::uint64_t id;
        ScreenPass draw;
    };
    std::shared_ptr<IRenderBackend> _backend;
    std::vector<Pass> _passes;
    std::uint64_t _nextPass = 0;
    Engine::Runtime::Subscription _subscription;
    DrawList _list;
    std::vector<Vertex> _screen;
    struct Item {
        int layer;
        int order;
        float depth;
        std::size_t sequence;
        Renderer* renderer;
    };
    // The renderers of the active objects of the live scenes in hierarchy order, with the
    // sorting group each sorts by; walked again only after the hierarchy changed. Whether
    // each is enabled and visible is read per frame.
    struct Listed {
        std::weak_ptr<Engine::Scene::GameObject> object;
        Renderer* renderer;
        const SortingGroup* group;
    };
    void RefreshRenderers();
    std::vector<Listed> _listed;
    std::uint64_t _listedAt = 0;
    bool _listedValid = false;
    std::vector<Item> _items;
    int _lastRendererCount = 0;
};

}  // namespace Engine::Render
