/*
 * Lets the base grid place the children, then moves an incomplete last row sideways by half the
 * width of its missing cells.
 */
#include "Core/UI/Layout/GridLayoutGroupCentered.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

void GridLayoutGroupCentered::Arrange() {
    GridLayoutGroup::Arrange();
    auto children = LayoutChildren();
    if (children.size() < 2) return;
    // Cells per row as the grid placed them: the children sharing the first child's row.
    const float firstY = children.front()->GetRectTransform()->AnchoredPosition().y;
    // The first child matches its own row, so this ends at 1 or more and can divide the count
    // below.
    std::size_t perLine = 0;
    while (perLine < children.size() &&
           std::abs(children[perLine]->GetRectTransform()->AnchoredPosition().y - firstY) < 0.001f)
        ++perLine;
    const std::size_t remainder = children.size() % perLine;
    if (remainder == 0) return;
    // Seven children at four per row leave 3, one cell short: a cell 100 wide with spacing 20
    // gives a shift of 60.
    const float shift = (CellSize().x + Spacing().x) * static_cast<float>(perLine - remainder) / 2.f;
    for (std::size_t i = children.size() - remainder; i < children.size(); ++i) {
        auto rect = children[i]->GetRectTransform();
        auto position = rect->AnchoredPosition();
        rect->SetAnchoredPosition({position.x + shift, position.y});
    }
}

}  // namespace Core::UI
