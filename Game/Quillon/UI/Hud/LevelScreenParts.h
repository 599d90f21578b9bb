#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/Math.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class ClickHandler;
class StateViewContainer;
class UIVeil;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Game::Quillon {

// The builders the level's end screens (win and lose) share, in the look of the game.
class LevelScreenParts {
public:
    using Object = std::shared_ptr<Engine::Scene::GameObject>;
    using Views = std::vector<std::shared_ptr<Core::UI::StateView<>>>;

    static constexpr float PanelWidth = 920.f;
    static constexpr float PanelHeight = 1500.f;

    // The window over its veil: the panel with its title band (the level's title under
    // `levelKey`, its close cross) and the level's background colour behind the goals.
    struct Frame {
        Object root;
        std::shared_ptr<Core::UI::UIVeil> veil;
        Object content;
        Object panel;
        std::shared_ptr<Core::Localization::LocalizationModule> level;
        std::shared_ptr<Core::UI::ClickHandler> close;
        Object backdrop;
        std::shared_ptr<Core::UI::StateViewContainer> background;
    };

    struct Button {
        Object object;
        std::shared_ptr<Engine::UI::Button> button;
        std::shared_ptr<Engine::UI::Image> face;
        std::shared_ptr<Engine::UI::Image> edge;
    };

    LevelScreenParts() = delete;

    static Frame BuildFrame(const std::string& name, const std::string& levelKey);
    // A localised text whose module sits on a holder above the text's own object: a caption
    // that starts hidden never wakes, and a module holding a text of its very object would
    // then keep that object alive.
    static std::shared_ptr<Core::Localization::LocalizationModule> Caption(
        const Object& parent, const std::string& name, const std::string& key, Engine::Scene::Vec2 anchor,
        Engine::Scene::Vec2 position, Engine::Scene::Vec2 size, int fontSize, Engine::Render::FontStyle style,
        Engine::Scene::Color color);
    // Shows the target exactly in the given states.
    static void ShownIn(const Object& owner, const Object& target, const std::vector<std::string>& states,
                        Views& views);
    // The target takes no taps in the given states.
    static void DeafIn(const Object& owner, const Object& target, const std::vector<std::string>& states,
                       Views& views);
    // The state container over the views, in the first of its states.
    static std::shared_ptr<Core::UI::StateViewContainer> Finish(const Object& owner,
                                                                std::vector<std::string> states,
                                                                const Views& views);
    // A raised button anchored on its parent at `anchor`.
    static Button MainButton(const Object& parent, const std::string& name, Engine::Scene::Vec2 anchor,
                             Engine::Scene::Vec2 position, Engine::Scene::Vec2 size, const char* face,
                             const char* edge);
};

}  // namespace Game::Quillon
