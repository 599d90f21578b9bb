#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine::UI {

class Canvas;

// Lays out and draws the canvases (a screen pass of the render system, after the
// cameras), and answers raycasts against what it draws.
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
    RaycastResult Raycast(Engine::Scene::Vec2 screen) {
        auto hits = RaycastAll(screen);
        return hits.empty() ? RaycastResult{} : hits.front();
    }

    // Canvases in draw order: roots and nested canvases that override sorting.
    std::vector<std::shared_ptr<Canvas>> CanvasesInOrder();

private:
    template <class Visit>
    void Walk(Canvas& canvas, Visit&& visit);

    Engine::Runtime::Subscription _layout;
    std::uint64_t _pass = 0;
    bool _passRegistered = false;
    Engine::Render::DrawList _list;
    std::vector<Engine::Render::Vertex> _screen;
};

}  // namespace Engine::UI
