#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Font.h"
#include "Engine/Scene/Math.h"

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Admin::Panel {

// The shapes the cheat panel is drawn from, in the game's look (sizes at 1080 x 1920).
class PanelDrawing {
public:
    PanelDrawing() = delete;

    static Engine::Scene::Color Hex(const char* hex);

    // A rect hung from its parent's top left corner: x to the right, y down from the top.
    static std::shared_ptr<Engine::Scene::GameObject> TopLeft(
        const std::string& name, const std::shared_ptr<Engine::Scene::GameObject>& parent, float x, float y,
        float width, float height);
    // A rect between the given anchors, grown by `size` around its anchored `position`.
    static std::shared_ptr<Engine::Scene::GameObject> Anchored(
        const std::string& name, const std::shared_ptr<Engine::Scene::GameObject>& parent,
        Engine::Scene::Vec2 anchorMin, Engine::Scene::Vec2 anchorMax, Engine::Scene::Vec2 position,
        Engine::Scene::Vec2 size);
    // A child filling its parent, moved by `offset`.
    static std::shared_ptr<Engine::Scene::GameObject> Fill(
        const std::string& name, const std::shared_ptr<Engine::Scene::GameObject>& parent,
        Engine::Scene::Vec2 offset = {});

    static std::shared_ptr<Engine::UI::Image> Shape(const std::shared_ptr<Engine::Scene::GameObject>& object,
                                                    Engine::Scene::Color color, float radius,
                                                    bool raycast = false);
    // A text filling `object`, left aligned unless centred.
    static std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<Engine::Scene::GameObject>& object,
                                                   const std::string& text, int size,
                                                   Engine::Render::FontStyle style,
                                                   Engine::Scene::Color color, bool centred = false);
    // A rounded button of `face` colour over a 6 px darker bottom edge, with a white bold label.
    static std::shared_ptr<Engine::UI::Button> MakeButton(
        const std::shared_ptr<Engine::Scene::GameObject>& object, const std::string& label, const char* face,
        const char* edge, int fontSize = 44);
};

}  // namespace Core::Admin::Panel
