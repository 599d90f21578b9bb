/*
 * Builds the settings window as a tree of scene objects in code and registers the builder under
 * the window model's address. BuildSettingsWindow lays out the veil, panel, title, switches and
 * action buttons; the helpers for switches and buttons each return a state container, which
 * decides the look, and a button, which takes the click. The containers go to the
 * CoreSettingsWindow component, and the clicks are routed to its methods through a weak pointer.
 * Order matters: a container gets its states, then its views, then its first state, and the window
 * component is added once its parts exist.
 */
#include "Game/Quillon/SettingsWindowTemplates.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/ButtonMode.h"
#include "Core/UI/ClickHandler.h"
#include "Core/UI/StateViewCanvasGroup.h"
#include "Core/UI/StateViewContainer.h"
#include "Core/UI/StateViewGraphicColor.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/UIContainer.h"
#include "Core/UI/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/CoreSettingsWindow.h"
#include "Game/Quillon/SettingsWindowModel.h"

namespace Game::Quillon {

namespace {

using Core::UI::ButtonMode;
using Core::UI::ButtonModeName;
using Core::UI::StateViewContainer;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// Size of the centred panel in layout units. The children use fixed offsets and do not spread with
// it: the switches hang from the top edge, while the id, version and buttons stand on the bottom
// edge. With centred pivots the last switch ends 590 below the top and the id line begins 358
// above the bottom, so a height of 1080 leaves 132 between them, and a smaller panel eats into
// that first.
constexpr float PanelWidth = 880.f;
constexpr float PanelHeight = 1080.f;

// Shared by the localized labels and by the texts filled in elsewhere, so it sets the style but no
// content.
std::shared_ptr<Engine::UI::Text> Text(const std::shared_ptr<GameObject>& object, int fontSize,
                                       Engine::Render::FontStyle style, Color color,
                                       Engine::UI::TextAnchor alignment) {
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(style);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Lets long translations shrink to two thirds of the wanted size and no further. The division
    // is on integers and rounds down: 56 may shrink to 37, 34 to 22.
    text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    // The text lies over buttons; as a raycast target it would catch the taps meant for the
    // graphic below.
    text->SetRaycastTarget(false);
    return text;
}

// Adds a text whose content comes from a localization key. It hands nothing back, so a caller that
// needs the text component afterwards has to build it by hand, as the window title does for its
// outline.
void Label(const std::shared_ptr<GameObject>& parent, const std::string& name, const std::string& key,
           Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Engine::Render::FontStyle style, Color color,
           Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter) {
    auto object = Place(name, parent, anchor, position, size);
    auto text = Text(object, fontSize, style, color, alignment);
    auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
    locale->SetTarget(text);
    locale->SetKey(key);
}

// Tints the images by state; the first colour is also the default.
void Tint(const std::shared_ptr<GameObject>& object, const std::shared_ptr<StateViewContainer>& container,
          const std::vector<std::string>& states,
          const std::vector<std::pair<std::shared_ptr<Engine::UI::Image>, std::vector<const char*>>>& targets,
          std::vector<std::shared_ptr<Core::UI::StateView<>>>& views) {
    // One view is made per image, and colours are matched to states by position. Each colour list
    // must therefore hold at least as many entries as there are states, in the same order, since
    // nothing checks the lengths.
    for (const auto& [image, colours] : targets) {
        auto view = object->AddComponent<Core::UI::StateViewGraphicColor>();
        view->SetTarget(image);
        for (std::size_t i = 0; i < states.size(); ++i) {
            Core::UI::StateViewGraphicColorData data;
            data.SetStates({states[i]});
            data.Color = Hex(colours[i]);
            view->Data().push_back(data);
        }
        // Carries no state names: it is the look for a state that none of the entries above lists.
        Core::UI::StateViewGraphicColorData fallback;
        fallback.Color = Hex(colours[0]);
        view->SetDefault(fallback);
        // Collected rather than given to the container here, because MakeButton adds one more view
        // before it calls SetViews.
        views.push_back(view);
    }
    // The container learns its states here, before the callers give it the views and validate it.
    container->SetStates(states);
}

// The container and the button need not share an object: in MakeButton both sit on the button's
// root, in MakeSwitch the container sits on the row and the button on the pill.
struct ButtonParts {
    std::shared_ptr<StateViewContainer> state;
    std::shared_ptr<Engine::UI::Button> button;
};

// A main action button whose colour and interactivity follow the button modes.
ButtonParts MakeButton(const std::shared_ptr<GameObject>& parent, const std::string& name,
                       const std::string& key, Vec2 position) {
    auto object = Place(name, parent, {0.5f, 0.f}, position, {360.f, 128.f});
    // Sits on the button's root so that the lock view below can switch interaction for the whole
    // button at once.
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    // Same size as the face but 6 units lower, so a darker strip shows along the bottom as the
    // button's edge.
    auto edge = Place("Edge", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, -6.f}, {0.f, 0.f});
    auto edgeImage = Shape(edge, Hex("#2E9A47"), 28.f);
    auto faceObject = Place("Face", object, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto face = Shape(faceObject, Hex("#3DC25B"), 28.f, true);
    auto button = object->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    Label(object, "Label", key, {0.5f, 0.5f}, {0.f, 0.f}, {320.f, 100.f}, 56, Engine::Render::FontStyle::Bold,
          Color::White());

    // The order is tied to the colour lists passed to Tint. Negative is at index 1, so it gives
    // the face #FF4D6D and the edge #C93A55; inserting a mode here means inserting a colour at the
    // same place in both lists.
    const std::vector<std::string> modes{ButtonModeName(ButtonMode::Positive),
                                         ButtonModeName(ButtonMode::Negative),
                                         ButtonModeName(ButtonMode::Disabled)};
    auto container = object->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    Tint(object, container, modes,
         {{face, {"#3DC25B", "#FF4D6D", "#B8BCCF"}}, {edgeImage, {"#2E9A47", "#C93A55", "#9397AD"}}}, views);
    // A disabled button takes no taps.
    auto lock = object->AddComponent<Core::UI::StateViewCanvasGroup>();
    lock->SetTarget(group);
    Core::UI::StateViewCanvasGroupData disabled;
    disabled.SetStates({ButtonModeName(ButtonMode::Disabled)});
    disabled.Interactable = false;
    lock->Data().push_back(disabled);
    // Only Disabled has an entry of its own, so the other modes fall back to this default. That is
    // what makes the button usable again when it leaves Disabled.
    lock->SetDefault(Core::UI::StateViewCanvasGroupData{});
    views.push_back(lock);
    // Must come after the lock has joined the two tint views, or the Disabled mode would change
    // the colours and still take taps.
    container->SetViews(views);
    container->Validate();
    container->SetState(ButtonModeName(ButtonMode::Positive));
    return {container, button};
}

// One settings row: its name on the left, an on/off pill with a knob on the right.
ButtonParts MakeSwitch(const std::shared_ptr<GameObject>& panel, const std::string& name,
                       const std::string& key, float y) {
    // Hangs from the panel's top edge, so y is negative and grows more negative for lower rows.
    auto row = Place(name, panel, {0.5f, 1.f}, {0.f, y}, {760.f, 120.f});
    Label(row, "Label", key, {0.f, 0.5f}, {220.f, 0.f}, {440.f, 100.f}, 44,
          Engine::Render::FontStyle::Regular, Hex("#2A2A40"), Engine::UI::TextAnchor::MiddleLeft);
    auto pill = Place("Switch", row, {1.f, 0.5f}, {-90.f, 0.f}, {180.f, 88.f});
    auto track = Shape(pill, Hex("#3DC25B"), 44.f, true);
    auto button = pill->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(track);
    // The knob does not move: there is one at each end of the pill, and the tint below hides one
    // of them by giving it a colour with zero alpha.
    auto onKnob = Place("KnobOn", pill, {1.f, 0.5f}, {-44.f, 0.f}, {72.f, 72.f});
    auto onImage = Shape(onKnob, Hex("#FFFFFF"), 36.f);
    auto offKnob = Place("KnobOff", pill, {0.f, 0.5f}, {44.f, 0.f}, {72.f, 72.f});
    auto offImage = Shape(offKnob, Hex("#FFFFFF"), 36.f);
    const std::vector<std::string> states{SettingsWindow::On, SettingsWindow::Off};
    auto container = row->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    // On is index 0 and Off index 1. Switching to Off turns the track grey, makes the right knob
    // transparent and the left one white.
    Tint(row, container, states,
         {{track, {"#3DC25B", "#B8BCCF"}},
          {onImage, {"#FFFFFF", "#FFFFFF00"}},
          {offImage, {"#FFFFFF00", "#FFFFFF"}}},
         views);
    container->SetViews(views);
    container->Validate();
    // Only a starting look; the real setting is not known here, and the container is returned so
    // that its holder can change it.
    container->SetState(SettingsWindow::On);
    return {container, button};
}

// Connects a button to a window method without owning the window, since a strong pointer in the
// listener would keep the window in memory for as long as the button. The lock alone is not
// enough: a component can be destroyed in the scene while some shared_ptr still holds it, hence
// the IsAlive test. A click after either end is ignored.
template <class Method>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<CoreSettingsWindow>& weak,
             Method method) {
    button->OnClick().AddListener([weak, method] {
        if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window)) ((*window).*method)();
    });
}

std::shared_ptr<GameObject> BuildSettingsWindow() {
    auto root = Place("SettingsWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilImage = Shape(veilObject, Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    // The button is here for its clicks only; without a transition it does not recolour the veil
    // when pressed.
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    // Comes after SetViews: the veil receives the image while it still has its dim colour, and a
    // freshly built window starts without visible dimming.
    veilImage->SetColor(Color::Clear());

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, PanelHeight});
    // Wider and taller than the content by 24 units in total and shifted 8 down, so its rim shows
    // around the panel and most at the bottom.
    auto shadow = Place("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    auto titleObject = Place("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 120.f});
    auto title = Text(titleObject, 72, Engine::Render::FontStyle::Bold, Color::White(),
                      Engine::UI::TextAnchor::MiddleCenter);
    title->SetOutline(Hex("#1E1F4A"), 4.f);
    auto titleLocale = titleObject->AddComponent<Core::Localization::LocalizationModule>();
    titleLocale->SetTarget(title);
    titleLocale->SetKey("settings.title");

    auto closeObject = Place("Close", band, {1.f, 0.5f}, {-70.f, 0.f}, {96.f, 96.f});
    auto closeFace = Shape(closeObject, Hex("#FF4D6D"), 48.f, true);
    auto closeButton = closeObject->AddComponent<Engine::UI::Button>();
    closeButton->SetTargetGraphic(closeFace);
    auto cross = Place("Cross", closeObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Text(cross, 56, Engine::Render::FontStyle::Bold, Color::White(), Engine::UI::TextAnchor::MiddleCenter)
        ->SetText("X");
    // Closing does not go through OnClick like the other buttons: this handler wraps the button
    // and is passed to the UIContainer below.
    auto close = closeObject->AddComponent<Core::UI::ClickHandler>();
    close->Bind(closeButton);

    // Rows are 120 high and 140 apart, which leaves a gap of 20 between them.
    auto music = MakeSwitch(panel, "Music", "settings.music", -250.f);
    auto sound = MakeSwitch(panel, "Sound", "settings.sound", -390.f);
    auto haptic = MakeSwitch(panel, "Haptic", "settings.haptic", -530.f);

    // This text and the version get no content here; the window receives both through SetViews.
    auto userObject = Place("UserId", panel, {0.5f, 0.f}, {0.f, 330.f}, {760.f, 56.f});
    auto userId = Text(userObject, 34, Engine::Render::FontStyle::Regular, Hex("#6B6F8A"),
                       Engine::UI::TextAnchor::MiddleCenter);
    auto versionObject = Place("Version", panel, {0.5f, 0.f}, {0.f, 276.f}, {760.f, 56.f});
    auto version = Text(versionObject, 34, Engine::Render::FontStyle::Regular, Hex("#6B6F8A"),
                        Engine::UI::TextAnchor::MiddleCenter);

    // Each button is 360 wide and centred 200 off the middle, which leaves 40 between the two.
    auto retry = MakeButton(panel, "Retry", "settings.retry", {-200.f, 120.f});
    auto exit = MakeButton(panel, "Exit", "settings.exit", {200.f, 120.f});
    // Replaces the Positive mode that MakeButton sets, so the exit button starts red.
    exit.state->SetState(ButtonModeName(ButtonMode::Negative));

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<CoreSettingsWindow>();
    // Filled by position. The two texts share a type, as do the three containers, so swapping
    // neighbours would compile and show the wrong value in the wrong place.
    window->SetViews({userId, version, music.state, sound.state, haptic.state});
    window->SetContainers(retry.state, exit.state);
    std::weak_ptr<CoreSettingsWindow> weak = window;
    OnClick(retry.button, weak, &SettingsWindow::Retry);
    OnClick(exit.button, weak, &SettingsWindow::Exit);
    OnClick(music.button, weak, &SettingsWindow::ToggleMusic);
    OnClick(sound.button, weak, &SettingsWindow::ToggleSound);
    OnClick(haptic.button, weak, &SettingsWindow::ToggleHaptic);
    return root;
}

}  // namespace

// Hands over the builder function itself, so nothing is built at this point; each run of the
// function makes a new, parentless tree.
void SettingsWindowTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(SettingsWindowModel::Address, &BuildSettingsWindow);
}

}  // namespace Game::Quillon
