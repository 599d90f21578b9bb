#pragma once

#include <memory>
#include <string_view>

namespace Engine::Scene {
class GameObject;
}

namespace Core::UI {

class InfiniteScrollProgressView;
class ListView;

// The kit's list, carousel and layout templates, built in code in the look of the game.
class LayoutTemplates {
public:
    LayoutTemplates() = delete;

    // A white rounded row of one text line (TextListElement).
    static constexpr std::string_view ListRowAddress = "ui/list-row";
    // One carousel dot: white "on", faded "off", tappable.
    static constexpr std::string_view CarouselDotAddress = "ui/carousel-dot";

    // Registers the templates above (again after a registry reset).
    static void Register();

    // A titled panel whose body is a list view of rows, stacked from the top, under `parent`.
    static std::shared_ptr<ListView> BuildListPanel(const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                                    std::string_view title);
    // A centred row of carousel dots under `parent`.
    static std::shared_ptr<InfiniteScrollProgressView> BuildDotRow(
        const std::shared_ptr<Engine::Scene::GameObject>& parent);
};

}  // namespace Core::UI
