#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/VisualElement.h"

namespace Game::Quillon::LevelEditor::UI {

// A block figure: one square per grid position inside a box 100 units on its longer side.
// Positions are drawn as given, so a figure not starting at (0, 0) is drawn shifted.
class ShapeElement final : public Engine::UI::Elements::VisualElement {
public:
    explicit ShapeElement(const std::vector<Engine::Scene::Vec2Int>& blockPositions);
    static std::shared_ptr<ShapeElement> Create(const std::vector<Engine::Scene::Vec2Int>& blockPositions);
    // (0, 0) for no positions, else the extent of the positions in cells.
    static Engine::Scene::Vec2Int GetSize(const std::vector<Engine::Scene::Vec2Int>& blockPositions);
};

}  // namespace Game::Quillon::LevelEditor::UI
