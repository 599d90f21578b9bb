#pragma once

namespace Core::UI {

// The kit's tooltip templates, built in code in the look of the game: the text tooltip (a
// white rounded bubble with an arrow on each side) and its text line.
class TooltipTemplates {
public:
    TooltipTemplates() = delete;

    // Registers TooltipModel's text tooltip and the text and button contents (again after a
    // registry reset).
    static void Register();
};

}  // namespace Core::UI
