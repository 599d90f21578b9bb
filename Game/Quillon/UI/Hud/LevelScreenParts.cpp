/*
 * Assembles the window frame, captions and raised buttons of the end screens, and ties their looks
 * to named states. ShownIn and DeafIn each put a state view on the owner and append it to the
 * caller's collection; Finish then hands that collection to a container and selects the first
 * state. Finish therefore comes last, after every view has been collected. BuildFrame follows the
 * same path for its coloured backdrop.
 */
#include "Game/Quillon/UI/Hud/LevelScreenParts.h"

#include <utility>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewCanvasGroup.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Quillon {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::FontStyle;
using Engine::Scene::Color;

LevelScreenParts::Frame LevelScreenParts::BuildFrame(const std::string& name, const std::string& levelKey) {
    Frame frame;
    // Has no parent yet; its anchors run from (0, 0) to (1, 1) with no added size, so it stretches
    // with whatever it is placed under.
    frame.root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    frame.veil = TemplateParts::FadingVeil(frame.root, Hex("#10113ACC"));

    // Unlike the stretched root that carries the veil, the content keeps a fixed 920 by 1500
    // around the centre.
    frame.content =
        Place("Root", frame.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, PanelHeight});
    frame.panel = TemplateParts::Panel(frame.content);
    auto band = TemplateParts::TitleBand(frame.panel, "TitleBand", 180.f);
    auto titleObject = Place("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 130.f});
    auto title = TemplateParts::Text(titleObject, 72, FontStyle::Bold, Color::White());
    title->SetOutline(Hex("#1E1F4A"), 4.f);
    frame.level = titleObject->AddComponent<Core::Localization::LocalizationModule>();
    frame.level->SetTarget(title);
    frame.level->SetKey(levelKey);
    frame.close = TemplateParts::CloseCross(band);

    frame.backdrop = Place("Background", frame.panel, {0.5f, 1.f}, {0.f, -340.f}, {820.f, 280.f});
    auto backdropImage = Shape(frame.backdrop, Hex("#4DA8FF"), 28.f);
    // Names and colours pair up by position: "Green" is third and takes "#7ED957". The same names
    // go to Finish below, so a new state has to be added to both lists along with its colour.
    Views views{TemplateParts::Tint(frame.backdrop, backdropImage, {"Blue", "Yellow", "Green", "Violet"},
                                    {"#4DA8FF", "#FFD23F", "#7ED957", "#B57BFF"})};
    frame.background = Finish(frame.backdrop, {"Blue", "Yellow", "Green", "Violet"}, views);
    return frame;
}

std::shared_ptr<Core::Localization::LocalizationModule> LevelScreenParts::Caption(
    const Object& parent, const std::string& name, const std::string& key, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position, Engine::Scene::Vec2 size, int fontSize, FontStyle style, Color color) {
    auto holder = Place(name, parent, anchor, position, size);
    // Stretched over the holder, so `size` sets the area the text gets.
    auto textObject = Place("Text", holder, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto label = holder->AddComponent<Core::Localization::LocalizationModule>();
    label->SetTarget(TemplateParts::Text(textObject, fontSize, style, color));
    label->SetKey(key);
    return label;
}

void LevelScreenParts::ShownIn(const Object& owner, const Object& target,
                               const std::vector<std::string>& states, Views& views) {
    auto view = owner->AddComponent<Core::UI::StateViewActivity>();
    view->SetTarget(target);
    Core::UI::StateViewActivityData shown;
    shown.SetStates(states);
    shown.Active = true;
    view->Data().push_back(shown);
    // The default entry covers the states not listed. With {"Win"} given out of "Win" and "Lose",
    // the entry above applies in "Win" and this one in "Lose".
    view->SetDefault(Core::UI::StateViewActivityData{});
    views.push_back(view);
}

void LevelScreenParts::DeafIn(const Object& owner, const Object& target,
                              const std::vector<std::string>& states, Views& views) {
    // An existing group is reused, so repeated calls on one target share it while each adds its
    // own view. Pass all the deaf states of a target in one call, or several views will drive the
    // same group.
    auto group = target->GetOrAddComponent<Engine::UI::CanvasGroup>();
    auto lock = owner->AddComponent<Core::UI::StateViewCanvasGroup>();
    lock->SetTarget(group);
    Core::UI::StateViewCanvasGroupData deaf;
    deaf.SetStates(states);
    deaf.Interactable = false;
    lock->Data().push_back(deaf);
    lock->SetDefault(Core::UI::StateViewCanvasGroupData{});
    views.push_back(lock);
}

std::shared_ptr<Core::UI::StateViewContainer> LevelScreenParts::Finish(const Object& owner,
                                                                       std::vector<std::string> states,
                                                                       const Views& views) {
    auto container = owner->AddComponent<Core::UI::StateViewContainer>();
    // Copied before the move below, which leaves `states` with unspecified contents. The list must
    // not be empty, since front() has no valid result then.
    const std::string first = states.front();
    container->SetStates(std::move(states));
    container->SetViews(views);
    // Selected once the states and views are in place, so the starting state has views to act on.
    container->SetState(first);
    return container;
}

LevelScreenParts::Button LevelScreenParts::MainButton(const Object& parent, const std::string& name,
                                                      Engine::Scene::Vec2 anchor,
                                                      Engine::Scene::Vec2 position, Engine::Scene::Vec2 size,
                                                      const char* face, const char* edge) {
    Button parts;
    parts.object = Place(name, parent, anchor, position, size);
    // The edge image comes back first, although the face colour is passed first. Both end up in
    // image pointers of the same type, so swapping the names would still compile and exchange the
    // two parts.
    auto [edgeImage, faceImage, button] = TemplateParts::AddEdgedButton(parts.object, face, edge);
    parts.button = button;
    parts.face = faceImage;
    parts.edge = edgeImage;
    return parts;
}

}  // namespace Game::Quillon
