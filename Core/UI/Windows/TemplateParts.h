#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Font.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {
class ClickHandler;
class StateViewGraphicColor;
class UIVeil;
}  // namespace Core::UI

// The parts the kit's code-built windows share: texts, veils, the panel with its title band,
// buttons with a darker edge and the close cross, and state tints.
namespace Core::UI::TemplateParts {

// A text of that look on the object that takes no taps; it shrinks to two thirds of its size to
// fit when `autoSize`.
std::shared_ptr<Engine::UI::Text> Text(
    const std::shared_ptr<Engine::Scene::GameObject>& object, int fontSize, Engine::Render::FontStyle style,
    Engine::Scene::Color color, Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter,
    bool autoSize = true);

// A localised text on its own object under `parent`, anchored at one point, so that hiding the
// object hides the text.
std::shared_ptr<Core::Localization::LocalizationModule> Label(
    const std::shared_ptr<Engine::Scene::GameObject>& parent, const std::string& name,
    Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position, Engine::Scene::Vec2 size, int fontSize,
    Engine::Render::FontStyle style, Engine::Scene::Color color,
    Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);

// The object's localised text, showing `text` until the table answers `key`: a title or a
// caption keeps to one line, shrinking for a longer language; a sentence wraps.
std::shared_ptr<Core::Localization::LocalizationModule> LocalizedText(
    const std::shared_ptr<Engine::Scene::GameObject>& object, int fontSize, Engine::Render::FontStyle style,
    Engine::Scene::Color color, const char* key, const char* text, bool oneLine = true);

// A button of the kit at `position` from its parent's bottom centre: a darker edge under its
// face and a white one-line caption inset by `captionInset` on each side together.
std::shared_ptr<Engine::UI::Button> KitButton(const std::shared_ptr<Engine::Scene::GameObject>& parent,
                                              const char* name, Engine::Scene::Vec2 position,
                                              Engine::Scene::Vec2 size, const char* face, const char* edge,
                                              const char* key, const char* text, float captionInset = 48.f);

// A veil over the whole of `root` that fades in from clear and takes every tap.
std::shared_ptr<UIVeil> FadingVeil(const std::shared_ptr<Engine::Scene::GameObject>& root,
                                   Engine::Scene::Color color);
// A veil over the whole of `root` shown at once in that colour; it takes every tap.
std::shared_ptr<UIVeil> SolidVeil(const std::shared_ptr<Engine::Scene::GameObject>& root,
                                  Engine::Scene::Color color);

// The white rounded panel over its soft shadow, filling `slot`.
std::shared_ptr<Engine::Scene::GameObject> Panel(const std::shared_ptr<Engine::Scene::GameObject>& slot);
// The coloured band along the panel's top, `height` tall.
std::shared_ptr<Engine::Scene::GameObject> TitleBand(const std::shared_ptr<Engine::Scene::GameObject>& panel,
                                                     const std::string& name, float height);

struct EdgedButton {
    std::shared_ptr<Engine::UI::Image> edge;
    std::shared_ptr<Engine::UI::Image> face;
    std::shared_ptr<Engine::UI::Button> button;
};
// A button on `object`: a face over a darker edge showing below it; the face takes the taps.
EdgedButton AddEdgedButton(const std::shared_ptr<Engine::Scene::GameObject>& object, const char* face,
                           const char* edge, float radius = 28.f);

struct LippedButton {
    std::shared_ptr<Engine::Scene::GameObject> face;
    std::shared_ptr<Engine::UI::Button> button;
};
// A button on `object`: its own shape is the edge and takes the taps, the face (a child for the
// caption) is inset over it, leaving a lip below.
LippedButton AddLippedButton(const std::shared_ptr<Engine::Scene::GameObject>& object, const char* face,
                             const char* edge, float radius = 28.f);

// The round red close button with its cross on the band's right end.
std::shared_ptr<ClickHandler> CloseCross(const std::shared_ptr<Engine::Scene::GameObject>& band);

// The kit's dialog: a dimmed screen, a white panel `height` tall under its title band (with
// the close cross when `closable`) and one wrapping sentence under the band, `bodyInset` less
// tall than the panel. Its container knows the slot, the veil and the cross.
struct KitDialog {
    std::shared_ptr<Engine::Scene::GameObject> root;
    std::shared_ptr<Engine::Scene::GameObject> panel;
    std::shared_ptr<Core::Localization::LocalizationModule> body;
};
struct KitDialogText {
    const char* titleKey;
    const char* title;
    const char* bodyKey;
    const char* body;
    int bodySize = 48;
};
KitDialog Dialog(const char* name, float height, float bodyInset, const KitDialogText& text, bool closable);

// A click on `button` calls `action` on the window while it is alive.
template <class TWindow>
void OnClickCall(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<TWindow>& weak,
                 void (TWindow::*action)()) {
    button->OnClick().AddListener([weak, action] {
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) ((*shown).*action)();
    });
}

// Tints `image` by state, one colour a state; the first is also the default.
std::shared_ptr<StateViewGraphicColor> Tint(const std::shared_ptr<Engine::Scene::GameObject>& object,
                                            const std::shared_ptr<Engine::UI::Image>& image,
                                            const std::vector<std::string>& states,
                                            const std::vector<const char*>& colours);

// The button modes, positive, negative and disabled, and the colours of a button's face and
// edge in them.
std::vector<std::string> ButtonModes();
std::vector<const char*> ModeFaceColours();
std::vector<const char*> ModeEdgeColours();

}  // namespace Core::UI::TemplateParts
