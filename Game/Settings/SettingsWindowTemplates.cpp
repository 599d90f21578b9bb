#include "Game/Settings/SettingsWindowTemplates.h"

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
#include "Core/UI/TemplateParts.h"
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
#include "Game/Settings/SettingsWindow.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace Game::Settings {

namespace {

using Core::UI::ButtonMode;
using Core::UI::ButtonModeName;
using Core::UI::StateViewContainer;
namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

constexpr float PanelWidth = 880.f;

using TemplateParts::Text;

void Label(const std::shared_ptr<GameObject>& parent, const std::string& name, const std::string& key,
           Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Engine::Render::FontStyle style, Color color,
           Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter) {
    TemplateParts::Label(parent, name, anchor, position, size, fontSize, style, color, alignment)
        ->SetKey(key);
}

// Tints the images by state; the first colour is also the default.
void Tint(const std::shared_ptr<GameObject>& object, const std::shared_ptr<StateViewContainer>& container,
          const std::vector<std::string>& states,
          const std::vector<std::pair<std::shared_ptr<Engine::UI::Image>, std::vector<const char*>>>& targets,
          std::vector<std::shared_ptr<Core::UI::StateView<>>>& views) {
    for (const auto& [image, colours] : targets)
        views.push_back(TemplateParts::Tint(object, image, states, colours));
    container->SetStates(states);
}

struct ButtonParts {
    std::shared_ptr<StateViewContainer> state;
    std::shared_ptr<Engine::UI::Button> button;
};

// A main action button whose colour and interactivity follow the button modes.
ButtonParts MakeButton(const std::shared_ptr<GameObject>& parent, const std::string& name,
                       const std::string& key, Vec2 position) {
    auto object = Place(name, parent, {0.5f, 0.f}, position, {360.f, 128.f});
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto [edgeImage, face, button] = TemplateParts::AddEdgedButton(object, "#3DC25B", "#2E9A47");
    // The caption on the face, clear of its rounded ends.
    Label(face->GetGameObject(), "Label", key, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 100.f}, 56,
          Engine::Render::FontStyle::Bold, Color::White());

    const auto modes = TemplateParts::ButtonModes();
    auto container = object->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    Tint(object, container, modes,
         {{face, TemplateParts::ModeFaceColours()}, {edgeImage, TemplateParts::ModeEdgeColours()}}, views);
    // A disabled button takes no taps.
    auto lock = object->AddComponent<Core::UI::StateViewCanvasGroup>();
    lock->SetTarget(group);
    Core::UI::StateViewCanvasGroupData disabled;
    disabled.SetStates({ButtonModeName(ButtonMode::Disabled)});
    disabled.Interactable = false;
    lock->Data().push_back(disabled);
    lock->SetDefault(Core::UI::StateViewCanvasGroupData{});
    views.push_back(lock);
    container->SetViews(views);
    container->Validate();
    container->SetState(ButtonModeName(ButtonMode::Positive));
    return {container, button};
}

// One settings row: its name on the left, an on/off pill with a knob on the right.
ButtonParts MakeSwitch(const std::shared_ptr<GameObject>& panel, const std::string& name,
                       const std::string& key, float y) {
    auto row = Place(name, panel, {0.5f, 1.f}, {0.f, y}, {760.f, 120.f});
    Label(row, "Label", key, {0.f, 0.5f}, {220.f, 0.f}, {440.f, 100.f}, 44,
          Engine::Render::FontStyle::Regular, Hex("#2A2A40"), Engine::UI::TextAnchor::MiddleLeft);
    auto pill = Place("Switch", row, {1.f, 0.5f}, {-90.f, 0.f}, {180.f, 88.f});
    auto track = Shape(pill, Hex("#3DC25B"), 44.f, true);
    auto button = pill->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(track);
    auto onKnob = Place("KnobOn", pill, {1.f, 0.5f}, {-44.f, 0.f}, {72.f, 72.f});
    auto onImage = Shape(onKnob, Hex("#FFFFFF"), 36.f);
    auto offKnob = Place("KnobOff", pill, {0.f, 0.5f}, {44.f, 0.f}, {72.f, 72.f});
    auto offImage = Shape(offKnob, Hex("#FFFFFF"), 36.f);
    const std::vector<std::string> states{SettingsWindow::On, SettingsWindow::Off};
    auto container = row->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    Tint(row, container, states,
         {{track, {"#3DC25B", "#B8BCCF"}},
          {onImage, {"#FFFFFF", "#FFFFFF00"}},
          {offImage, {"#FFFFFF00", "#FFFFFF"}}},
         views);
    container->SetViews(views);
    container->Validate();
    container->SetState(SettingsWindow::On);
    return {container, button};
}

template <class Method>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<SettingsWindow>& weak,
             Method method) {
    button->OnClick().AddListener([weak, method] {
        if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window)) ((*window).*method)();
    });
}

// Without the level's retry and exit the panel is shorter, the id and version lower.
SettingsWindowTemplates::Parts Build(const SettingsWindowTemplates::Attach& attach, bool leave) {
    const float panelHeight = leave ? 1080.f : 880.f;
    const float infoLift = leave ? 0.f : -200.f;
    auto root = Place("SettingsWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, panelHeight});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    auto titleObject = Place("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 120.f});
    auto title = Text(titleObject, 72, Engine::Render::FontStyle::Bold, Color::White(),
                      Engine::UI::TextAnchor::MiddleCenter);
    title->SetOutline(Hex("#1E1F4A"), 4.f);
    auto titleLocale = titleObject->AddComponent<Core::Localization::LocalizationModule>();
    titleLocale->SetTarget(title);
    titleLocale->SetKey("settings.title");

    auto close = TemplateParts::CloseCross(band);

    auto music = MakeSwitch(panel, "Music", "settings.music", -250.f);
    auto sound = MakeSwitch(panel, "Sound", "settings.sound", -390.f);
    auto haptic = MakeSwitch(panel, "Haptic", "settings.haptic", -530.f);

    auto userObject = Place("UserId", panel, {0.5f, 0.f}, {0.f, 330.f + infoLift}, {760.f, 56.f});
    auto userId = Text(userObject, 34, Engine::Render::FontStyle::Regular, Hex("#6B6F8A"),
                       Engine::UI::TextAnchor::MiddleCenter);
    auto versionObject = Place("Version", panel, {0.5f, 0.f}, {0.f, 276.f + infoLift}, {760.f, 56.f});
    auto version = Text(versionObject, 34, Engine::Render::FontStyle::Regular, Hex("#6B6F8A"),
                        Engine::UI::TextAnchor::MiddleCenter);

    ButtonParts retry;
    ButtonParts exit;
    if (leave) {
        retry = MakeButton(panel, "Retry", "settings.retry", {-200.f, 120.f});
        exit = MakeButton(panel, "Exit", "settings.exit", {200.f, 120.f});
        exit.state->SetState(ButtonModeName(ButtonMode::Negative));
    }

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = attach(root);
    window->SetViews({userId, version, music.state, sound.state, haptic.state});
    std::weak_ptr<SettingsWindow> weak = window;
    if (leave) {
        OnClick(retry.button, weak, &SettingsWindow::Retry);
        OnClick(exit.button, weak, &SettingsWindow::Exit);
    }
    OnClick(music.button, weak, &SettingsWindow::ToggleMusic);
    OnClick(sound.button, weak, &SettingsWindow::ToggleSound);
    OnClick(haptic.button, weak, &SettingsWindow::ToggleHaptic);
    return {root, window, retry.state, exit.state};
}

}  // namespace

SettingsWindowTemplates::Parts SettingsWindowTemplates::Build(const Attach& attach, bool leave) {
    return Game::Settings::Build(attach, leave);
}

void SettingsWindowTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(HomeAddress, [] {
        return Build(
                   [](const std::shared_ptr<GameObject>& root) {
                       return root->AddComponent<SettingsWindow>();
                   },
                   false)
            .root;
    });
}

}  // namespace Game::Settings
