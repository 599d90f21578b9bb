#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::UI {

// Tints a set of labels and images, and nested groups, together.
class ColorGroup : public Engine::Scene::Component {
public:
    // Nested groups first, then the labels, then the images.
    void Set(Engine::Scene::Color color);
    // From one colour to the other over the duration (the tween library's default ease); a
    // later call does not stop an earlier animation.
    void Animate(Engine::Scene::Color from, Engine::Scene::Color to, float duration);
    // Fills the lists from everything under the object, inactive parts included.
    void AutoPickUp();

    void SetGroups(const std::vector<std::shared_ptr<ColorGroup>>& groups);
    void SetTexts(const std::vector<std::shared_ptr<Engine::UI::Text>>& texts);
    void SetImages(const std::vector<std::shared_ptr<Engine::UI::Image>>& images);

private:
    // The group's own tree: weak, as strong handles would hold it.
    std::vector<std::weak_ptr<ColorGroup>> _groups;
    std::vector<std::weak_ptr<Engine::UI::Text>> _texts;
    std::vector<std::weak_ptr<Engine::UI::Image>> _images;
};

}  // namespace Core::UI
