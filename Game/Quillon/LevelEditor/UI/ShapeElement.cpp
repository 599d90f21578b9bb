/*
 * Draws a set of grid positions as nested elements: this element holds one figure box, and the box
 * holds one absolutely placed square for each position. GetSize measures the positions, and the
 * constructor derives the cell size, the box and the squares from that measure.
 */
#include "Game/Quillon/LevelEditor/UI/ShapeElement.h"

#include <algorithm>

namespace Game::Quillon::LevelEditor::UI {

using Engine::Scene::Vec2Int;
namespace El = Engine::UI::Elements;

Vec2Int ShapeElement::GetSize(const std::vector<Vec2Int>& blockPositions) {
    if (blockPositions.empty()) return {0, 0};
    Vec2Int min = blockPositions.front(), max = blockPositions.front();
    for (const auto& p : blockPositions) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Both end cells count, hence the + 1: positions (1, 0) and (3, 0) give {3, 1}.
    return {max.x - min.x + 1, max.y - min.y + 1};
}

ShapeElement::ShapeElement(const std::vector<Vec2Int>& blockPositions) {
    AddToClassList("figure-container");
    auto figure = std::make_shared<El::VisualElement>();
    Add(figure);
    const Vec2Int size = GetSize(blockPositions);
    const int longer = std::max(size.x, size.y);
    // Integer division keeps every square at whole pixels: a figure 3 by 2 gets cells of 33, so
    // its box is 99 by 66. The zero test covers an empty list, which would otherwise divide by
    // zero.
    const int cell = longer == 0 ? 0 : 100 / longer;
    figure->Style().width = El::Length::Px(static_cast<float>(cell * size.x));
    figure->Style().height = El::Length::Px(static_cast<float>(cell * size.y));
    for (const auto& p : blockPositions) {
        auto block = std::make_shared<El::VisualElement>();
        block->AddToClassList("block");
        auto& style = block->Style();
        style.position = El::Position::Absolute;
        style.width = El::Length::Px(static_cast<float>(cell));
        style.height = El::Length::Px(static_cast<float>(cell));
        style.left = El::Length::Px(static_cast<float>(cell * p.x));
        // Offsetting from the bottom makes a larger y sit higher.
        style.bottom = El::Length::Px(static_cast<float>(cell * p.y));
        figure->Add(block);
    }
}

std::shared_ptr<ShapeElement> ShapeElement::Create(const std::vector<Vec2Int>& blockPositions) {
    return std::make_shared<ShapeElement>(blockPositions);
}

}  // namespace Game::Quillon::LevelEditor::UI
