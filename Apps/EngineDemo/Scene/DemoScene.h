#pragma once

#include <memory>

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Text;
class Button;
}  // namespace Engine::UI

// The engine demo: a board tilemap with a piece sprite under an orthographic camera, and
// a canvas with a title, a counter label and a button that counts its clicks.
struct DemoScene {
    std::shared_ptr<Engine::UI::Button> button;
    std::shared_ptr<Engine::UI::Text> counter;
    int clicks = 0;

    static std::shared_ptr<DemoScene> Build();
};
