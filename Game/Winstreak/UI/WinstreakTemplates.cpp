#include "Game/Winstreak/UI/WinstreakTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakWidget.h"

namespace Game::Winstreak {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

template <class T, class F>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<T>& target, F f) {
    std::weak_ptr<T> weak = target;
    button->OnClick().AddListener([weak, f] {
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) f(*strong);
    });
}

std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const std::string& key,
                                          Vec2 position, Vec2 size, int fontSize, Color color) {
    auto object = Place("Label", parent, {0.5f, 0.5f}, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    text->SetRaycastTarget(false);
    if (!key.empty()) {
        auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
        locale->SetTarget(text);
        locale->SetKey(key);
    }
    return text;
}

// Locked grey, otherwise the kit's purple.
std::shared_ptr<Core::UI::StateViewContainer> States(const std::shared_ptr<GameObject>& object,
                                                     const std::shared_ptr<Engine::UI::Image>& face) {
    const std::vector<std::string> states{WinstreakWidget::ACTIVE_STATE, WinstreakWidget::STARTED_STATE,
                                          WinstreakWidget::LOCKED_STATE};
    const std::vector<const char*> colours{"#5A4FCF", "#5A4FCF", "#B8BCCF"};
    auto view = object->AddComponent<Core::UI::StateViewGraphicColor>();
    view->SetTarget(face);
    for (std::size_t i = 0; i < states.size(); ++i) {
        Core::UI::StateViewGraphicColorData data;
        data.SetStates({states[i]});
        data.Color = Hex(colours[i]);
        view->Data().push_back(data);
    }
    Core::UI::StateViewGraphicColorData fallback;
    fallback.Color = Hex(colours[0]);
    view->SetDefault(fallback);
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({view});
    container->Validate();
    container->SetState(states[0]);
    return container;
}

std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("WinstreakWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 200.f});
    auto faceObject = Place("Face", root, {0.5f, 1.f}, {0.f, -80.f}, {160.f, 160.f});
    auto face = Shape(faceObject, Hex("#5A4FCF"), 80.f, true);
    WinstreakWidget::Views views;
    views.checkpointText = Caption(faceObject, "", {0.f, 12.f}, {120.f, 90.f}, 72, Color::White());
    // The wins of the checkpoint being climbed, as a bar under the number.
    auto barObject = Place("Bar", faceObject, {0.5f, 0.f}, {0.f, 34.f}, {110.f, 20.f});
    Shape(barObject, Hex("#2E2878"), 10.f);
    auto fillObject = Place("Fill", barObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    views.fill = fillObject->AddComponent<Engine::UI::Image>();
    views.fill->SetColor(Hex("#FFC83D"));
    views.fill->SetType(Engine::UI::ImageType::Filled);
    views.fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    views.fill->SetRaycastTarget(false);
    auto timerObject = Place("Timer", root, {0.5f, 0.f}, {0.f, 20.f}, {200.f, 44.f});
    Shape(timerObject, Hex("#10113ACC"), 22.f);
    auto timerText = Caption(timerObject, "", {0.f, 0.f}, {180.f, 40.f}, 30, Color::White());
    views.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    views.timer->SetTarget(timerText);
    auto badge = Place("Badge", root, {1.f, 1.f}, {-16.f, -16.f}, {56.f, 56.f});
    badge->AddComponent<Core::UI::Layered>();
    Shape(badge, Hex("#FF4D6D"), 28.f);
    views.notification = badge;
    views.notificationText = Caption(badge, "", {0.f, 0.f}, {50.f, 50.f}, 36, Color::White());
    views.states = States(faceObject, face);
    views.completeLevelLocaleKey = WinstreakTemplates::LevelHintKey;
    views.completeLevelsLocaleKey = WinstreakTemplates::LevelsHintKey;
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto widget = root->AddComponent<WinstreakWidget>();
    widget->SetViews(views);
    OnClick(button, widget, [](WinstreakWidget& w) { w.OnClick(); });
    return root;
}

std::shared_ptr<GameObject> BuildWelcomeWindow() {
    auto root = Place("WinstreakWelcomeWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    veilObject->AddComponent<Core::UI::Layered>();
    auto veilImage = Shape(veilObject, Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    veilImage->SetColor(Color::Clear());

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 1100.f});
    auto shadow = Place("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    shadow->AddComponent<Core::UI::Layered>();
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    Caption(band, "winstreak.welcome.header", {0.f, 0.f}, {680.f, 120.f}, 72, Color::White());
    auto closeObject = Place("Close", band, {1.f, 0.5f}, {-70.f, 0.f}, {96.f, 96.f});
    auto closeFace = Shape(closeObject, Hex("#FF4D6D"), 48.f, true);
    auto closeButton = closeObject->AddComponent<Engine::UI::Button>();
    closeButton->SetTargetGraphic(closeFace);
    Caption(closeObject, "", {0.f, 0.f}, {96.f, 96.f}, 56, Color::White())->SetText("X");
    auto close = closeObject->AddComponent<Core::UI::ClickHandler>();
    close->Bind(closeButton);

    auto text = Caption(panel, "winstreak.welcome.text", {0.f, 120.f}, {760.f, 360.f}, 48, Hex("#2A2A40"));
    text->SetWrap(true);
    auto timerObject = Place("Timer", panel, {0.5f, 0.5f}, {0.f, -160.f}, {360.f, 80.f});
    Shape(timerObject, Hex("#E9ECF5"), 28.f);
    auto timerText = Caption(timerObject, "", {0.f, 0.f}, {320.f, 70.f}, 44, Hex("#2A2A40"));
    auto timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    timer->SetTarget(timerText);

    auto startObject = Place("Start", panel, {0.5f, 0.f}, {0.f, 130.f}, {400.f, 140.f});
    auto startFace = Shape(startObject, Hex("#3DC25B"), 28.f, true);
    auto startButton = startObject->AddComponent<Engine::UI::Button>();
    startButton->SetTargetGraphic(startFace);
    Caption(startObject, "winstreak.welcome.start", {0.f, 0.f}, {340.f, 110.f}, 60, Color::White());

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<WinstreakWelcomeWindow>();
    window->SetTimer(timer);
    OnClick(startButton, window, [](WinstreakWelcomeWindow& w) { w.OnStartClick(); });
    return root;
}

}  // namespace

void WinstreakTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(WidgetAddress, &BuildWidget);
    registry.Register(WelcomeWindowAddress, &BuildWelcomeWindow);
}

}  // namespace Game::Winstreak
