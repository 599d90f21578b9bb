#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

// Lays out and draws the canvases (a screen pass of the render system, after the
// cameras), and answers raycasts against what it draws.
//
// Work is done only where something changed: each canvas keeps its walk (the graphics
// in drawing order with their world matrices, rects, alpha and clip), its vertices in
// screen pixels merged into one call per texture run, and its layout state, and redoes
// them when a change stamp newer than the one they were built at reaches the canvas's
// tree (see ChangeStamp and GameObject::MarkChanged).
class UISystem {
public:
    static constexpr int ScreenPassOrder = 0;
    static UISystem& Instance();

    // Registers the layout step and the draw pass (again after a loop or render reset).
    void Attach();
    void Reset();

    // Places every canvas and runs the layout components. Runs before each draw.
    void UpdateLayout();
    void Draw(Engine::Render::IRenderBackend& backend);
    // Hits under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Engine::Scene::Vec2 screen);
    // The topmost hit.
    RaycastResult Raycast(Engine::Scene::Vec2 screen);

    // Canvases in draw order: roots and nested canvases that override sorting.
    std::vector<std::shared_ptr<Canvas>> CanvasesInOrder();

    // What the last frame did, for benchmarks and tests.
    struct FrameStats {
        int canvasesLaidOut = 0;
        int canvasesWalked = 0;
        int canvasesRebuilt = 0;
        // Built by copying changed geometry into the kept vertices in place.
        int canvasesPatched = 0;
        int graphicsPopulated = 0;
    };
    const FrameStats& LastStats() const { return _stats; }
    void ResetStats() { _stats = {}; }
    // Drops everything kept: the next frame lays out, walks and asks every graphic again.
    void ForgetKept();

private:
    // One graphic in drawing order, as the walk found it. The pointers hold no ownership:
    // a cache is read only while no change (destruction included) reached its canvas.
    struct Item {
        Graphic* graphic = nullptr;
        Engine::Scene::Matrix4x4 toWorld;
        Engine::Scene::Matrix4x4 fromWorld;  // for hits only
        Engine::Scene::Rect area;
        std::optional<Engine::Scene::Rect> clip;
        float alpha = 1.f;
        float pixelScale = 1.f;
        int depth = 0;
        bool drawn = false;
        bool hit = false;
        // The walk that found it as it is; an item found before the last build was built
        // from exactly this, so its graphic needs no look.
        std::uint64_t madeAt = 0;
    };
    // Consecutive triangles of one texture and clip, or one graphic drawn afresh.
    struct Run {
        const Engine::Render::Texture* texture = nullptr;
        std::optional<Engine::Scene::Rect> clip;
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        int freshItem = -1;
        bool setsClipOnly = false;
    };
    // Where one batch of a graphic went in its canvas's merged vertices and indices.
    struct BatchPlace {
        const Engine::Render::Texture* texture = nullptr;
        std::size_t firstVertex = 0, firstIndex = 0, vertexCount = 0, indexCount = 0;
        int base = 0;  // added to the graphic's own indices
        std::size_t run = 0;
        // Whether it could share the previous batch's draw call (clip), and did (texture).
        bool canJoin = false, joined = false;
    };
    // What the last build took from one item of the walk.
    struct Placed {
        const Graphic* graphic = nullptr;
        std::optional<Engine::Scene::Rect> clip;
        bool drawn = false;
        bool keeps = false;
        std::uint64_t revision = 0;
        std::size_t firstBatch = 0, batchCount = 0;
        // The lengths of the canvas's lists before this item, where a rebuild from it starts.
        std::size_t firstRun = 0, firstVertex = 0, firstIndex = 0;
    };
    struct CanvasState {
        std::weak_ptr<Canvas> handle;
        Canvas* canvas = nullptr;
        Engine::Scene::GameObject* root = nullptr;  // the root canvas's object
        std::uint64_t laidOutAt = 0;
        bool laidOut = false;
        std::uint64_t walkedAt = 0;
        bool walked = false;
        int visited = 0;
        std::vector<Item> items;
        // Each object walked, in walk order: what it gave, and what it was given, so that
        // a subtree with no change since is taken over whole by the next walk.
        struct Span {
            const Engine::Scene::GameObject* object = nullptr;
            std::size_t firstItem = 0, itemCount = 0, spanCount = 0;
            int firstDepth = 0, visited = 0;
            float alpha = 1.f;
            bool blocksRaycasts = true, interactable = true;
            std::optional<Engine::Scene::Rect> clip;
            bool hasParent = false;
            Engine::Scene::Matrix4x4 parentWorld;
            Engine::Scene::Quaternion parentRotation;
        };
        std::vector<Span> spans;
        std::uint64_t builtAt = 0;
        bool built = false;
        int builtHeight = 0;
        std::vector<Engine::Render::Vertex> vertices;
        std::vector<int> indices;
        std::vector<Run> runs;
        std::vector<Placed> placed;
        std::vector<BatchPlace> batchPlaces;
    };

    void RefreshOrder();
    std::vector<RaycastResult> Hits(Engine::Scene::Vec2 screen, bool firstOnly);
    bool Volatile(const CanvasState& state) const;
    std::uint64_t LatestChange(const CanvasState& state, bool layoutOnly) const;
    void EnsureWalked(CanvasState& state);
    // Brings the graphic's kept geometry and its screen vertices up to date.
    void Refresh(const CanvasState& state, const Item& item, float screenH);
    // Copies changed geometry of unchanged shape into the kept vertices; false when the
    // canvas must be built again. The items before `from` are known unchanged.
    bool Patch(CanvasState& state, float screenH, std::size_t from);
    // Gives one placed batch another length, moving what follows it.
    static void Resize(CanvasState& state, std::size_t batch, std::size_t item, std::ptrdiff_t vertexDelta,
                       std::ptrdiff_t indexDelta);
    // How many items from the start were built from the same graphics, clips and geometry
    // as now: what the last build made of them stands.
    std::size_t UnchangedPrefix(const CanvasState& state, float screenH);
    void Rebuild(CanvasState& state, float screenH);
    void Submit(CanvasState& state, Engine::Render::IRenderBackend& backend, float screenH,
                std::optional<Engine::Scene::Rect>& currentClip, bool& clipSet);

    Engine::Runtime::Subscription _layout;
    std::uint64_t _pass = 0;
    bool _passRegistered = false;
    Engine::Render::DrawList _list;
    std::vector<Engine::Render::Vertex> _screen;

    std::vector<CanvasState> _order;
    std::vector<Item> _previousItems;
    std::vector<CanvasState::Span> _previousSpans;
    std::uint64_t _orderAt = 0;
    bool _orderValid = false;
    std::vector<std::string> _orderLayers;
    int _laidOutWidth = 0, _laidOutHeight = 0;
    FrameStats _stats;
    bool _repopulateAll = false;
};

}  // namespace Engine::UI
