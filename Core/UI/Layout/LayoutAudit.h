#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Scene {
class GameObject;
}

namespace Core::UI {

// Checks a laid-out screen as the player sees it, from the rects of its view tree and the text
// measurer, in reference pixels:
//  - every text fits its rect at the size it is drawn (no line cut, none wrapped past the
//    box, no word broken), and keeps `Margin` (at most 15 % of the shape's width) from the left and
//    right edges of the shape it is drawn on;
//  - no two drawn views overlap, unless one lies inside the other in the tree or one of them
//    is marked Layered (see Layered.h); a text's lines keep `Padding` from other views.
// Only what draws counts: active, visible, not clipped away by a mask.
struct LayoutAudit {
    static constexpr float Padding = 8.f;
    static constexpr float Margin = 32.f;

    // One line per fault, naming the views by their paths under the screen's roots.
    static std::vector<std::string> Check(
        const std::vector<std::shared_ptr<Engine::Scene::GameObject>>& roots);
};

}  // namespace Core::UI
