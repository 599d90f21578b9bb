/*
 * Lays out the editor's cursor cell and draws the frame around the safe zone. Both views take
 * their measures from the injected LevelEditorViewConfig, so neither has a layout before Inject
 * has run. For the frame, injection and enabling may come in either order: whichever comes second
 * finds the other done and builds it.
 */
#include "Game/Quillon/LevelEditor/Views/LevelEditorView.h"

#include <vector>

#include "Engine/Scene/Transform.h"

namespace Game::Quillon::LevelEditor {

void CursorView::Inject(Engine::Container::Injector& injector) {
    _viewConfig = injector.Get<LevelEditorViewConfig>();
    const Engine::Scene::Vec2 size = _viewConfig->CellSize;
    if (_grid) {
        _grid->SetCellSize({size.x, size.y, 0.f});
        _grid->GetTransform()->SetLocalPosition({-size.x / 2.f, -size.y / 2.f, 0.f});
    }
    if (_cell) {
        _cell->SetSize(size);
        // Undoes the grid's half-cell shift: with cells of 2 by 2, (-1, -1) plus (1, 1) leaves the
        // tint at the origin, the same place it gets without a grid.
        const Engine::Scene::Vec3 centre = _grid ? _grid->GetTransform()->LocalPosition() +
                                                       Engine::Scene::Vec3{size.x / 2.f, size.y / 2.f, 0.f}
                                                 : Engine::Scene::Vec3{};
        _cell->GetTransform()->SetLocalPosition(centre);
        _cell->SetColor(_color);
        _cell->SetSortingOrder(SortingOrder);
    }
}

void LevelEditorView::Inject(Engine::Container::Injector& injector) {
    _viewConfig = injector.Get<LevelEditorViewConfig>();
    _camera = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
    // A pooled view may have been enabled before it was injected.
    if (IsActiveAndEnabled()) BuildFrame();
}

void LevelEditorView::OnEnable() {
    if (_viewConfig) BuildFrame();
}

void LevelEditorView::BuildFrame() {
    if (_frame) return;
    auto helper = Engine::Scene::GameObject::Create("OuterHelper", GetGameObject());
    helper->GetTransform()->SetLocalPosition({0.f, 0.f, FrameDepth});
    _frame = helper->AddComponent<Engine::Render::LineRenderer>();
    _frame->SetColor(Engine::Scene::Color{0.f, 1.f, 0.f, 1.f});
    _frame->SetWidth(FrameWidth);
    // Joins the last corner back to the first, so the corners need no repeated point.
    _frame->SetLoop(true);
    _frame->SetUseWorldSpace(true);
    const auto corners = _viewConfig->GetSafeZoneWorldPositions();
    _frame->SetPoints(std::vector<Engine::Scene::Vec3>(corners.begin(), corners.end()));
}

}  // namespace Game::Quillon::LevelEditor
