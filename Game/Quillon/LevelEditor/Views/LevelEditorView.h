#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"

namespace Game::Quillon::LevelEditor {

// Marks the cell under the pointer: a cell-sized tint drawn above the board's views.
class CursorView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static constexpr int SortingOrder = 100;

    void SetGrid(std::shared_ptr<Engine::Render::Grid> grid) { _grid = std::move(grid); }
    void SetCellRenderer(std::shared_ptr<Engine::Render::SpriteRenderer> renderer) {
        _cell = std::move(renderer);
    }
    void SetColor(Engine::Scene::Color color) { _color = color; }
    const std::shared_ptr<Engine::Render::SpriteRenderer>& CellRenderer() const { return _cell; }

    // Sizes the grid and the tint to the configured cell.
    void Inject(Engine::Container::Injector& injector) override;

private:
    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<Engine::Render::Grid> _grid;
    std::shared_ptr<Engine::Render::SpriteRenderer> _cell;
    Engine::Scene::Color _color = Engine::Scene::Color::White();
};

// The root of the editor board: parent of every view, the cursor, and the green frame
// around the editable field.
class LevelEditorView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static constexpr float FrameWidth = 0.06f;
    static constexpr float FrameDepth = 1000.f;

    const std::shared_ptr<CursorView>& CellView() const { return _cursor; }
    void SetCellView(std::shared_ptr<CursorView> cursor) { _cursor = std::move(cursor); }
    const std::shared_ptr<LevelEditorViewConfig>& ViewConfig() const { return _viewConfig; }
    const std::shared_ptr<Engine::Render::Camera>& GameplayCamera() const { return _camera; }
    // Null until the view is first enabled after injection.
    const std::shared_ptr<Engine::Render::LineRenderer>& Frame() const { return _frame; }

    void Inject(Engine::Container::Injector& injector) override;

protected:
    // The frame is made once: enabling the view again keeps the one it has.
    void OnEnable() override;

private:
    void BuildFrame();

    std::shared_ptr<CursorView> _cursor;
    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<Engine::Render::Camera> _camera;
    std::shared_ptr<Engine::Render::LineRenderer> _frame;
};

}  // namespace Game::Quillon::LevelEditor
