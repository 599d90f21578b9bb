/*
 * Builds the win streak's windows, widget and ladder pieces in code and makes them available by
 * address. Each builder creates a detached object tree, adds the components, collects the parts a
 * view needs in its Views struct, hands that over with SetViews and then connects the buttons. The
 * main screen's tree holds just the fixed frame; slots, platforms, clouds and markers are separate
 * templates whose addresses it receives. The animation clips find their targets by object path, so
 * names such as "Visual" or "Band/Tick" have to agree between controller and builder. Register
 * ties each address to its builder, which runs when the template is requested.
 */
#include "Game/Winstreak/UI/WinstreakTemplates.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Items/UI/PackListView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/TouchZone.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Winstreak/UI/WinstreakLadderViews.h"
#include "Game/Winstreak/UI/WinstreakMainScreen.h"
#include "Game/Winstreak/UI/WinstreakTooltip.h"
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

namespace Anim = Engine::Animation;

// Both scale axes of the object at `path` on one curve.
void Scale(Anim::AnimationClip& clip, const std::string& path, const Anim::AnimationCurve& curve) {
    // Tracks are appended, so a clip can already hold others, as the checkpoint's does when it
    // gains an alpha track. The paths start at the object that carries the Animator.
    clip.tracks.push_back({path, Anim::AnimatedProperty::LocalScaleX, curve});
    clip.tracks.push_back({path, Anim::AnimatedProperty::LocalScaleY, curve});
}

// Without a clip the state animates nothing, which is how the Idle states rest. The name is what
// transitions refer to, so it must match their `from` and `to` exactly.
Anim::AnimatorState State(std::string name, std::optional<Anim::AnimationClip> clip = std::nullopt) {
    Anim::AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
}

// Builds a transition fired by a trigger. `from` stays at its default, so the transition is not
// tied to a named source state unless the caller sets one, as the checkpoint does with "Idle".
// `toSelf` decides whether the trigger may restart a state that is already playing.
Anim::AnimatorTransition On(std::string trigger, std::string to, bool toSelf = false) {
    Anim::AnimatorTransition transition;
    transition.to = std::move(to);
    transition.conditions.push_back({std::move(trigger), Anim::AnimatorCondition::Mode::If, 0.f});
    transition.canTransitionToSelf = toSelf;
    return transition;
}

// Leaves a state when its clip has run out. There is no condition here, so the exit time alone
// moves the animator on and nobody has to fire a trigger.
Anim::AnimatorTransition AtEnd(std::string from, std::string to) {
    Anim::AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.hasExitTime = true;
    return transition;
}

// Wraps the parts in a controller with a single layer. Each trigger used in a transition made by
// On must also be listed in `parameters` under the same name; the callers use one constant for the
// trigger, the state and the clip to keep them equal.
std::shared_ptr<Anim::AnimatorController> OneLayer(std::vector<Anim::AnimatorParameter> parameters,
                                                   std::vector<Anim::AnimatorState> states,
                                                   std::vector<Anim::AnimatorTransition> transitions) {
    auto controller = std::make_shared<Anim::AnimatorController>();
    controller->parameters = std::move(parameters);
    Anim::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = std::move(states);
    layer.transitions = std::move(transitions);
    controller->layers.push_back(std::move(layer));
    return controller;
}

// A platform rises into place with a small overshoot; a falling one shrinks and fades.
std::shared_ptr<Anim::AnimatorController> CellController() {
    // The 0.25 s match the default of oneCellAppearDuration in the screen's Views; change both
    // together, or the wait and the picture drift apart. The scale goes from 0.6 past full size to
    // 1.06 at 0.17 s and settles at 1.
    Anim::AnimationClip show{WinstreakMainScreen::CELL_APPEAR_STATE, 0.25f, false, {}};
    Scale(show, "Visual", {{0.f, 0.6f}, {0.17f, 1.06f}, {0.25f, 1.f}});
    // The 0.417 s equal the default cellDestroyAnimationDuration. At the end the platform is at
    // 0.3 of its size and both of its shapes are at alpha 0.
    Anim::AnimationClip fall{WinstreakMainScreen::CELL_DESTROY_TRIGGER, 0.417f, false, {}};
    Scale(fall, "Visual", Anim::AnimationCurve::EaseInOut(0.f, 1.f, 0.417f, 0.3f));
    // Top and Rim are separate graphics, so each needs its own fade. The rim's starts at 0.25
    // because its colour, #00000040, already has alpha 64/255, about 0.25; a start at 1 would
    // flash it dark on the first frame.
    fall.tracks.push_back(
        {"Visual/Top", Anim::AnimatedProperty::Alpha, Anim::AnimationCurve::Linear(0.f, 1.f, 0.417f, 0.f)});
    fall.tracks.push_back(
        {"Visual/Rim", Anim::AnimatedProperty::Alpha, Anim::AnimationCurve::Linear(0.f, 0.25f, 0.417f, 0.f)});
    // The fall has a trigger, while the appear state has no transition into it and must be played
    // by its name. Appearing ends in Idle, but nothing leads out of the fall, so a crumbled
    // platform stays shrunk and faded until its object is removed.
    return OneLayer({{WinstreakMainScreen::CELL_DESTROY_TRIGGER, Anim::AnimatorParameterType::Trigger, 0.f}},
                    {State("Idle"), State(WinstreakMainScreen::CELL_APPEAR_STATE, show),
                     State(WinstreakMainScreen::CELL_DESTROY_TRIGGER, fall)},
                    {On(WinstreakMainScreen::CELL_DESTROY_TRIGGER, WinstreakMainScreen::CELL_DESTROY_TRIGGER),
                     AtEnd(WinstreakMainScreen::CELL_APPEAR_STATE, "Idle")});
}

// The token crouches, stretches as it leaves the step and settles; every jump restarts it.
std::shared_ptr<Anim::AnimatorController> TokenController() {
    // The axes move against each other so the token seems to keep its volume: at 0.08 s it is 1.12
    // wide and 0.86 high, at 0.18 s 0.9 wide and 1.14 high. Both curves begin and end at 1, so a
    // finished jump leaves no leftover scale. The empty path means the token object itself.
    Anim::AnimationClip jump{WinstreakMainScreen::TOKEN_JUMP_TRIGGER, 0.3f, false, {}};
    jump.tracks = {
        {"", Anim::AnimatedProperty::LocalScaleX, {{0.f, 1.f}, {0.08f, 1.12f}, {0.18f, 0.9f}, {0.3f, 1.f}}},
        {"", Anim::AnimatedProperty::LocalScaleY, {{0.f, 1.f}, {0.08f, 0.86f}, {0.18f, 1.14f}, {0.3f, 1.f}}}};
    // The jump may transition to itself, unlike the platform's fall: a second trigger within the
    // 0.3 s starts the squash again instead of being held back by the running clip.
    return OneLayer(
        {{WinstreakMainScreen::TOKEN_JUMP_TRIGGER, Anim::AnimatorParameterType::Trigger, 0.f}},
        {State("Idle"), State(WinstreakMainScreen::TOKEN_JUMP_TRIGGER, jump)},
        {On(WinstreakMainScreen::TOKEN_JUMP_TRIGGER, WinstreakMainScreen::TOKEN_JUMP_TRIGGER, true),
         AtEnd(WinstreakMainScreen::TOKEN_JUMP_TRIGGER, "Idle")});
}

// Connects a button to a method of a view. The listener keeps a weak pointer, because the button
// usually lives in the same object tree as its target and a strong one could keep that target
// alive through its own button. A click does nothing once the target has gone, or when it is still
// referenced but its scene object is no longer alive. The target must exist first, so builders
// call this after adding the component.
template <class T, class F>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<T>& target, F f) {
    std::weak_ptr<T> weak = target;
    button->OnClick().AddListener([weak, f] {
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) f(*strong);
    });
}

// Makes a bold, centred label in the middle of `parent`. An empty key means the text is not
// localised: the caller sets it, as with "X" or the arrows, or a component such as a timer writes
// it later.
std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const std::string& key,
                                          Vec2 position, Vec2 size, int fontSize, Color color) {
    auto object = Place("Label", parent, {0.5f, 0.5f}, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(color);
    // Long translations shrink to two thirds of the size at most. The division is on integers: 72
    // gives a minimum of 48, and 56 gives 112 / 3 = 37.
    text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    // Labels lie on top of button faces; letting them catch the pointer would put them between the
    // click and the face.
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
    // Read in parallel with `colours` by index, so the two lists need the same length and order.
    // Another state without a colour would make the loop read past the end of `colours`.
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
    // Used for a state that has no entry of its own; it is the same purple as the active state.
    Core::UI::StateViewGraphicColorData fallback;
    fallback.Color = Hex(colours[0]);
    view->SetDefault(fallback);
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({view});
    container->Validate();
    // Sets a first state at build time, after the states and views are in place, so the face has a
    // defined look before the widget chooses one.
    container->SetState(states[0]);
    return container;
}

// Lays out the round face, the timer and the badge. The face fills the upper 160 of the 200 units
// of height and the timer pill sits below it: centred 16 above the bottom and 44 high, it reaches
// up to 38, just short of the face's lower edge at 40.
std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("WinstreakWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 200.f});
    auto faceObject = Place("Face", root, {0.5f, 1.f}, {0.f, -80.f}, {160.f, 160.f});
    auto face = Shape(faceObject, Hex("#5A4FCF"), 80.f, true);
    WinstreakWidget::Views views;
    views.checkpointText = Caption(faceObject, "", {0.f, 12.f}, {120.f, 90.f}, 72, Color::White());
    // The wins of the checkpoint being climbed, as a bar under the number.
    auto barObject = Place("Bar", faceObject, {0.5f, 0.f}, {0.f, 28.f}, {110.f, 20.f});
    Shape(barObject, Hex("#2E2878"), 10.f);
    auto fillObject = Place("Fill", barObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // The image covers the whole bar and is revealed from the side by its fill amount, so progress
    // changes no size here, unlike the ProgressBar fills of the main screen.
    views.fill = fillObject->AddComponent<Engine::UI::Image>();
    views.fill->SetColor(Hex("#FFC83D"));
    views.fill->SetType(Engine::UI::ImageType::Filled);
    views.fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    views.fill->SetRaycastTarget(false);
    auto timerObject = Place("Timer", root, {0.5f, 0.f}, {0.f, 16.f}, {200.f, 44.f});
    Shape(timerObject, Hex("#10113ACC"), 22.f);
    auto timerText = Caption(timerObject, "", {0.f, 0.f}, {180.f, 40.f}, 30, Color::White());
    // The timer lives on the label's own object and writes into that label, which is why the
    // caption was made with an empty key.
    views.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    views.timer->SetTarget(timerText);
    auto badge = Place("Badge", root, {1.f, 1.f}, {-16.f, -16.f}, {56.f, 56.f});
    badge->AddComponent<Core::UI::Layered>();
    Shape(badge, Hex("#FF4D6D"), 28.f);
    views.notification = badge;
    views.notificationText = Caption(badge, "", {0.f, 0.f}, {50.f, 50.f}, 36, Color::White());
    // The state colours act on the face alone; the bar, timer and badge keep theirs in each state.
    views.states = States(faceObject, face);
    views.animator = root->AddComponent<Engine::Animation::Animator>(WinstreakWidget::Controller());
    views.completeLevelLocaleKey = WinstreakTemplates::LevelHintKey;
    views.completeLevelsLocaleKey = WinstreakTemplates::LevelsHintKey;
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto widget = root->AddComponent<WinstreakWidget>();
    widget->SetViews(views);
    OnClick(button, widget, [](WinstreakWidget& w) { w.OnClick(); });
    return root;
}

// Builds the dialog as a full-screen root with a veil and a centred panel. Closing goes through
// the UIContainer, while the start and rewards buttons call the window directly.
std::shared_ptr<GameObject> BuildWelcomeWindow() {
    auto root = Place("WinstreakWelcomeWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    veilObject->AddComponent<Core::UI::Layered>();
    auto veilImage = Shape(veilObject, Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    // The veil is a button the size of the screen; without this it would show a button's hover and
    // press effects across the whole background.
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    // Cleared after SetViews, so the veil receives the image in its tinted colour, yet a freshly
    // built window does not darken what lies behind it. Keep this order.
    veilImage->SetColor(Color::Clear());

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 1100.f});
    // With stretched anchors the size is added to the parent's: 24 more per axis is 12 on each
    // side. The corner radius grows by the same 12, from the panel's 36 to 48, so both outlines
    // stay parallel. The shift of 8 down leaves 20 showing below and 4 above.
    auto shadow = Place("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    shadow->AddComponent<Core::UI::Layered>();
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    // Stretched along the panel's top edge: 160 high with its centre 80 below that edge, so it
    // ends flush with the top.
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

    // What the ladder pays, in a tooltip.
    auto rewardsObject = Place("Rewards", panel, {0.5f, 0.5f}, {300.f, -160.f}, {110.f, 110.f});
    auto rewardsButton = rewardsObject->AddComponent<Engine::UI::Button>();
    rewardsButton->SetTargetGraphic(Shape(rewardsObject, Hex("#FFC83D"), 28.f, true));
    Shape(Place("Ribbon", rewardsObject, {0.5f, 0.5f}, {0.f, 0.f}, {20.f, 110.f}), Hex("#E0A800"), 4.f);

    auto startObject = Place("Start", panel, {0.5f, 0.f}, {0.f, 130.f}, {400.f, 140.f});
    auto startFace = Shape(startObject, Hex("#3DC25B"), 28.f, true);
    auto startButton = startObject->AddComponent<Engine::UI::Button>();
    startButton->SetTargetGraphic(startFace);
    Caption(startObject, "winstreak.welcome.start", {0.f, 0.f}, {340.f, 110.f}, 60, Color::White());

    // The close control is handed to the container as a ClickHandler rather than given a listener
    // here, so it goes the same way as the other container parts and not through OnClick.
    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<WinstreakWelcomeWindow>();
    window->SetTimer(timer);
    // These pairs are literals in the template; nothing here reads them from the ladder's data, so
    // a change of rewards there has to be repeated in this list.
    window->SetTooltip(rewardsObject->GetTransform(), WinstreakTemplates::TooltipContentAddress,
                       {{"c01e5000000040000000000000000001", "Coins"},
                        {"9e350000000040000000000000000002", "Gems"},
                        {"95f0f35d3b7f24ab4aa9a4e436d94bfd", "Slowdown"},
                        {"11fe5000000040000000000000000003", "Lives"}});
    OnClick(startButton, window, [](WinstreakWelcomeWindow& w) { w.OnStartClick(); });
    OnClick(rewardsButton, window, [](WinstreakWelcomeWindow& w) { w.OnInfoClick(); });
    return root;
}

// ---- The ladder ------------------------------------------------------------------------

constexpr float LadderWidth = 1080.f;

// Creates a button whose own shape is its target graphic. A radius of half the size gives a
// circle, as with 110 and 55; the play button passes 28 for 520 by 128 and becomes a rounded
// rectangle. It returns the button, and callers reach the object through GetGameObject to add a
// label or handler.
std::shared_ptr<Engine::UI::Button> RoundButton(const std::shared_ptr<GameObject>& parent,
                                                const std::string& name, Vec2 anchor, Vec2 position,
                                                Vec2 size, const char* colour, float radius) {
    auto object = Place(name, parent, anchor, position, size);
    auto face = Shape(object, Hex(colour), radius, true);
    auto button = object->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    return button;
}

// A faint band across the ladder with a notch by the bar: one win.
std::shared_ptr<GameObject> BuildSlot(bool top) {
    // Both kinds share one layout and differ in name and in the opacity of the band: 0x26 is about
    // 15 percent, 0x14 about 8. The height of 150 equals the default slotHeight, by which the
    // column counts; the band is 130 high, leaving a gap of 20 between neighbours.
    auto root = Place(top ? "EmptySlot" : "Slot", nullptr, {0.5f, 0.f}, {0.f, 0.f}, {760.f, 150.f});
    auto band = Place("Band", root, {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 130.f});
    Shape(band, Hex(top ? "#FFFFFF26" : "#FFFFFF14"), 36.f);
    // Meets the ladder's bar. A centred root 760 wide starts at -380, so the notch is centred at
    // -340 and spans -358 to -322, while the bar, at -330 and 28 wide, spans -344 to -316. Moving
    // the bar or changing the root's width breaks this contact.
    auto notch = Place("Notch", root, {0.f, 0.5f}, {40.f, 0.f}, {36.f, 12.f});
    notch->AddComponent<Core::UI::Layered>();
    Shape(notch, Hex("#C9CEE0"), 6.f);
    return root;
}

// A passed checkpoint shows a tick; an unpassed one its number over the reward box.
std::shared_ptr<GameObject> BuildCheckpoint() {
    // The height matches the default checkpointHeight; the two must change together, or the
    // elements of the column overlap or leave gaps.
    auto root = Place("Checkpoint", nullptr, {0.5f, 0.f}, {0.f, 0.f}, {760.f, 220.f});
    auto band = Place("Band", root, {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 200.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    WinstreakCheckpointView::Views views;
    auto box = Place("Box", band, {1.f, 0.5f}, {-110.f, 0.f}, {150.f, 150.f});
    box->AddComponent<Core::UI::Layered>();
    auto boxButton = box->AddComponent<Engine::UI::Button>();
    boxButton->SetTargetGraphic(Shape(box, Hex("#FFC83D"), 28.f, true));
    views.box = box;
    views.tooltipAnchor = box->GetTransform();
    views.tooltip = WinstreakTemplates::TooltipContentAddress;
    views.milestone = Caption(box, "", {0.f, 0.f}, {120.f, 110.f}, 72, Hex("#2A2A40"));
    // Has the same anchor and position as the box, so the two are alternatives: visible together
    // they would cover each other.
    auto tick = Place("Tick", band, {1.f, 0.5f}, {-110.f, 0.f}, {130.f, 130.f});
    tick->AddComponent<Core::UI::Layered>();
    Shape(tick, Hex("#3DC25B"), 65.f);
    Caption(tick, "", {0.f, 0.f}, {110.f, 110.f}, 72, Color::White())->SetText("\u2713");
    views.tick = tick;
    auto best = Place("BestScore", band, {0.f, 0.5f}, {150.f, 0.f}, {120.f, 120.f});
    best->AddComponent<Core::UI::Layered>();
    // This object has no shape of its own. It is a place of 120 by 120 for a marker, such as the
    // best-result template of 100 by 100, whereas the finish carries its own star.
    views.bestScoreContainer = best->GetRectTransform();
    // Reaching it pops the tick in once, then it rests.
    Anim::AnimationClip active{WinstreakCheckpointView::ACTIVE, 0.4f, false, {}};
    // The tick grows from 0.4 to 1.15 at 0.25 s and settles at 1 by 0.4 s. Its alpha is full at
    // 0.2 s, before the peak, so the overshoot is seen at full strength.
    Scale(active, "Band/Tick", {{0.f, 0.4f}, {0.25f, 1.15f}, {0.4f, 1.f}});
    active.tracks.push_back(
        {"Band/Tick", Anim::AnimatedProperty::Alpha, Anim::AnimationCurve::Linear(0.f, 0.f, 0.2f, 1.f)});
    Anim::AnimatorTransition reach = On(WinstreakCheckpointView::ACTIVE, WinstreakCheckpointView::ACTIVE);
    // Restricts the start to Idle. As no transition leads back from the active state, a second
    // trigger finds nothing to start and the tick does not pop again.
    reach.from = "Idle";
    auto controller = OneLayer({{WinstreakCheckpointView::ACTIVE, Anim::AnimatorParameterType::Trigger, 0.f}},
                               {State("Idle"), State(WinstreakCheckpointView::ACTIVE, active)}, {reach});
    views.animator = root->AddComponent<Engine::Animation::Animator>(controller);
    auto view = root->AddComponent<WinstreakCheckpointView>();
    view->SetViews(views);
    OnClick(boxButton, view, [](WinstreakCheckpointView& v) { v.OnRewardClick(); });
    return root;
}

// Here the whole band is the button and the tooltip's anchor, while on a checkpoint it is just the
// box. The height of 300 equals the default finishHeight and must follow it.
std::shared_ptr<GameObject> BuildFinish() {
    auto root = Place("Finish", nullptr, {0.5f, 0.f}, {0.f, 0.f}, {760.f, 300.f});
    auto band = Place("Band", root, {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 280.f});
    auto bandButton = band->AddComponent<Engine::UI::Button>();
    bandButton->SetTargetGraphic(Shape(band, Hex("#FFC83D"), 36.f, true));
    WinstreakFinishView::Views views;
    views.tooltipAnchor = band->GetTransform();
    views.tooltip = WinstreakTemplates::TooltipContentAddress;
    auto number = Place("Number", band, {1.f, 0.5f}, {-110.f, 0.f}, {150.f, 150.f});
    number->AddComponent<Core::UI::Layered>();
    Shape(number, Hex("#E0A800"), 75.f);
    views.milestone = Caption(number, "", {0.f, 0.f}, {120.f, 110.f}, 72, Color::White());
    auto best = Place("BestScore", band, {0.f, 0.5f}, {150.f, 0.f}, {110.f, 110.f});
    best->AddComponent<Core::UI::Layered>();
    Shape(best, Hex("#FF4D6D"), 55.f);
    Caption(best, "", {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("\u2605");
    // The star's label is a child of this object, so hiding or showing the one part covers both
    // the disc and the star.
    views.bestScore = best;
    auto view = root->AddComponent<WinstreakFinishView>();
    view->SetViews(views);
    OnClick(bandButton, view, [](WinstreakFinishView& v) { v.OnClick(); });
    return root;
}

// Anchored to the middle of its parent at offset zero, so it centres itself in whatever container
// it is placed in.
std::shared_ptr<GameObject> BuildBestResult() {
    auto root = Place("BestResult", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    root->AddComponent<Core::UI::Layered>();
    Shape(root, Hex("#FF4D6D"), 50.f);
    Caption(root, "", {0.f, 0.f}, {80.f, 80.f}, 56, Color::White())->SetText("\u2605");
    return root;
}

// A platform; its first child is the visual the ladder shifts sideways.
std::shared_ptr<GameObject> BuildCell(const char* colour, float width) {
    // The root keeps the step's place in the column, as high as a default slot, while the child
    // carries everything that moves. Sideways shifts and the scale animation therefore leave the
    // root's position alone. The names "Visual", "Top" and "Rim" are the paths in CellController;
    // renaming one silently disconnects its track.
    auto root = Place("Cell", nullptr, {0.5f, 0.f}, {0.f, 0.f}, {width, 150.f});
    root->AddComponent<Core::UI::Layered>();
    auto visual = Place("Visual", root, {0.5f, 0.5f}, {0.f, -30.f}, {width, 56.f});
    // Added before the top so that it lies behind it; being 6 lower, it shows as a dark edge under
    // the platform.
    Shape(Place("Rim", visual, {0.f, 0.f}, {1.f, 1.f}, {0.f, -6.f}, {0.f, 0.f}), Hex("#00000040"), 18.f);
    Shape(Place("Top", visual, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), Hex(colour), 18.f);
    root->AddComponent<Anim::Animator>(CellController());
    return root;
}

// The radius is half the height, which gives a pill. The alpha of 0x1F, about 12 percent, keeps
// the clouds faint against the sky.
std::shared_ptr<GameObject> BuildCloud() {
    auto root = Place("Cloud", nullptr, {0.5f, 0.f}, {0.f, 0.f}, {260.f, 110.f});
    root->AddComponent<Core::UI::Layered>();
    Shape(root, Hex("#FFFFFF1F"), 55.f);
    return root;
}

// Builds the screen's fixed frame: sky, scrolling ladder, title band, markers and play button. The
// column, decor and cell containers stay empty here; the screen fills them from the addresses
// stored in `views`. Views fields that are not assigned, such as the heights and durations, keep
// the defaults of the struct.
std::shared_ptr<GameObject> BuildMainScreen() {
    auto root = Place("WinstreakMainScreen", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    WinstreakMainScreen::Views views;
    // Sits on the root, so one opacity value covers the veil and all of the content.
    views.group = root->AddComponent<Engine::UI::CanvasGroup>();
    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    veilObject->AddComponent<Core::UI::Layered>();
    auto veilImage = Shape(veilObject, Hex("#2B2D6E"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    // The veil keeps its opaque colour, the same as the sky's, and is not cleared afterwards as in
    // the two dialogs.
    veil->SetViews(veilButton, veilImage);

    auto content = Place("Root", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    content->AddComponent<Core::UI::Layered>();
    // The sky behind the whole screen.
    auto back = Place("Background", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    back->AddComponent<Core::UI::Layered>();
    Shape(back, Hex("#2B2D6E"), 0.f);
    Shape(Place("Lower", back, {0.f, 0.f}, {1.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}), Hex("#4B3F9E"), 0.f);

    // The ladder between the top band and the play button.
    auto scrollObject = Place("Scroll", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, -800.f});
    // The stretched area is 800 shorter than the screen and moved down by 80, which leaves 400 +
    // 80 = 480 free above and 400 - 80 = 320 below. The 480 is the height of the title band, so a
    // change to the band must be carried into both numbers.
    scrollObject->AddComponent<Core::UI::Layered>();
    views.touchZone = scrollObject->AddComponent<Core::UI::TouchZone>();
    auto viewport = Place("Viewport", scrollObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Clips the ladder to the visible area without drawing the mask itself.
    viewport->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);
    auto ladder = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 2000.f});
    // The ladder hangs from the viewport's top with its pivot there, so a new height moves its
    // lower edge. The column, bar, start point and token are anchored to that lower edge and go
    // with it, which keeps their heights counted from the bottom.
    ladder->AddComponent<Core::UI::Layered>();
    views.scrollRect = scrollObject->AddComponent<Engine::UI::ScrollRect>();
    views.scrollRect->SetViewport(viewport->GetRectTransform());
    views.scrollRect->SetContent(ladder->GetRectTransform());
    views.scrollRect->SetHorizontal(false);
    views.scrollRect->SetVertical(true);
    // The first child of the ladder, with the token added last, so that clouds lie behind the
    // steps and the token in front of them. It is 200 narrower than the ladder, 100 on each side.
    auto decor = Place("Decor", ladder, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-200.f, 0.f});
    decor->AddComponent<Core::UI::Layered>();
    views.decorContainer = decor->GetRectTransform();
    auto column = Place("Column", ladder, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    column->AddComponent<Core::UI::Layered>();
    views.progressContainer = column->GetRectTransform();
    auto barObject = Place("Bar", ladder, {0.5f, 0.f}, {-330.f, 0.f}, {28.f, 100.f});
    barObject->AddComponent<Core::UI::Layered>();
    Shape(barObject, Hex("#1E1F4A"), 14.f);
    auto fillObject =
        Place("Fill", barObject, {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {28.f, 0.f});
    // The fill has its anchors and pivot at the bottom centre and starts with height 0, so it
    // grows upwards as the vertical direction of the ProgressBar needs. A centred pivot would make
    // it grow both ways.
    Shape(fillObject, Hex("#6EE7C8"), 14.f);
    views.progressFill = fillObject->GetRectTransform();
    views.progressBar = barObject->AddComponent<Core::UI::ProgressBar>();
    views.progressBar->SetFill(views.progressFill);
    views.progressBar->SetDirection(Core::UI::ProgressBarDirection::Vertical);
    auto cells = Place("Cells", ladder, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    cells->AddComponent<Core::UI::Layered>();
    views.cellContainer = cells->GetRectTransform();
    // An object without a shape that just marks a position. The token below uses the same anchor
    // and offset, so it stands on this point when built; move both together.
    auto start = Place("Start", ladder, {0.5f, 0.f}, {0.f, 150.f}, {10.f, 10.f});
    views.startTokenPosition = start->GetRectTransform();
    auto token = Place("Token", ladder, {0.5f, 0.f}, {0.f, 150.f}, {96.f, 96.f});
    token->AddComponent<Core::UI::Layered>();
    Shape(token, Hex("#E0A800"), 48.f);
    Shape(Place("Face", token, {0.5f, 0.5f}, {0.f, 4.f}, {84.f, 84.f}), Hex("#FFD23F"), 42.f);
    views.token = token->GetRectTransform();
    // On the token's root, because the jump clip uses an empty path; the face is a child and is
    // squashed along with it.
    views.tokenAnimator = token->AddComponent<Anim::Animator>(TokenController());
    // The same constants that Register uses. An address stored here without a registered builder
    // would leave the ladder unable to obtain that part from these templates.
    views.progressSlot = WinstreakTemplates::SlotAddress;
    views.emptySlot = WinstreakTemplates::EmptySlotAddress;
    views.progressCheckpoint = WinstreakTemplates::CheckpointAddress;
    views.progressFinish = WinstreakTemplates::FinishAddress;
    views.bestResult = WinstreakTemplates::BestResultAddress;
    views.cells = {WinstreakTemplates::CellAddress, WinstreakTemplates::CellAltAddress};
    views.cellCheckpoint = WinstreakTemplates::CellCheckpointAddress;
    views.clouds = {WinstreakTemplates::CloudAddress};
    using Core::Interface::Audio::AudioReference;
    views.music = AudioReference(WinstreakTemplates::MusicSound);
    views.moveUpSound = AudioReference(WinstreakTemplates::StepSound);
    views.checkPointSound = AudioReference(WinstreakTemplates::CheckpointSound);
    views.moveDownSound = AudioReference(WinstreakTemplates::FallSound);
    views.landingSound = AudioReference(WinstreakTemplates::LandingSound);
    views.markerClickSound = AudioReference(WinstreakTemplates::MarkerSound);

    // The title band with the current checkpoint, the info and close controls.
    auto band = Place("TitleBand", content, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 480.f});
    // Its height of 480 fills the space the scroll area leaves at the top. Title, info and close
    // share a row 150 above the middle, and the current checkpoint's panel is centred 90 below it.
    Shape(band, Hex("#5A4FCF"), 0.f, true);
    Caption(band, "winstreak.welcome.header", {0.f, 150.f}, {640.f, 110.f}, 72, Color::White());
    auto info = RoundButton(band, "Info", {0.f, 0.5f}, {110.f, 150.f}, {110.f, 110.f}, "#3D8BFF", 55.f);
    Caption(info->GetGameObject(), "", {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("?");
    auto closeButton =
        RoundButton(band, "Close", {1.f, 0.5f}, {-110.f, 150.f}, {110.f, 110.f}, "#FF4D6D", 55.f);
    Caption(closeButton->GetGameObject(), "", {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("X");
    auto close = closeButton->GetGameObject()->AddComponent<Core::UI::ClickHandler>();
    close->Bind(closeButton);
    auto current = Place("CurrentCheckpoint", band, {0.5f, 0.5f}, {0.f, -90.f}, {880.f, 200.f});
    auto currentButton = current->AddComponent<Engine::UI::Button>();
    currentButton->SetTargetGraphic(Shape(current, Hex("#FFFFFFF5"), 36.f, true));
    WinstreakMainCurrentCheckpointInfoView::Views currentViews;
    currentViews.tooltipAnchor = current->GetTransform();
    currentViews.tooltip = WinstreakTemplates::TooltipContentAddress;
    auto currentBar = Place("Bar", current, {0.5f, 0.5f}, {-90.f, 40.f}, {560.f, 44.f});
    Shape(currentBar, Hex("#E9ECF5"), 22.f);
    // Pivot and anchors are at the left edge and the width starts at 0, so the bar grows to the
    // right. No direction is set here, unlike the vertical bar of the ladder.
    auto currentFill = Place("Fill", currentBar, {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(currentFill, Hex("#3DC25B"), 22.f);
    currentViews.progressBar = currentBar->AddComponent<Core::UI::ProgressBar>();
    currentViews.progressBar->SetFill(currentFill->GetRectTransform());
    // Stands beside the bar: the bar spans -90 ± 280, so -370 to 190, and this text spans 300 ±
    // 90, so 210 to 390, both inside the panel's ± 440.
    currentViews.progressText = Caption(current, "", {300.f, 40.f}, {180.f, 70.f}, 56, Hex("#2A2A40"));
    auto timerText = Caption(current, "", {0.f, -50.f}, {600.f, 60.f}, 44, Hex("#6B6F8A"));
    currentViews.timer = timerText->GetGameObject()->AddComponent<Core::UI::Timer>();
    currentViews.timer->SetTarget(timerText);
    views.currentCheckpointInfo = current->AddComponent<WinstreakMainCurrentCheckpointInfoView>();
    views.currentCheckpointInfo->SetViews(currentViews);
    // The click goes straight to the info view, which owns the tooltip's anchor, and not through
    // the screen.
    OnClick(currentButton, views.currentCheckpointInfo,
            [](WinstreakMainCurrentCheckpointInfoView& v) { v.OnRewardClick(); });

    // The markers at the ladder's right edge.
    auto up = RoundButton(content, "MarkerUp", {1.f, 1.f}, {-110.f, -560.f}, {110.f, 110.f}, "#3D8BFF", 55.f);
    // Both markers are children of the content and not of the ladder, so they stay in place while
    // it scrolls. This one spans 505 to 615 below the top, under the title band; the lower one
    // spans 365 to 475 above the bottom, over the scroll area's edge at 320.
    Caption(up->GetGameObject(), "", {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("\u25B2");
    views.markerUp = up->GetGameObject();
    auto down =
        RoundButton(content, "MarkerDown", {1.f, 0.f}, {-110.f, 420.f}, {110.f, 110.f}, "#3D8BFF", 55.f);
    Caption(down->GetGameObject(), "", {0.f, 0.f}, {90.f, 90.f}, 56, Color::White())->SetText("\u25BC");
    views.markerDown = down->GetGameObject();

    // The play button in its clouds.
    auto playClouds = Place("PlayClouds", content, {0.5f, 0.f}, {0.f, 180.f}, {1000.f, 260.f});
    // Centred at 180 and 260 high, the clouds reach from 50 to 310 and stay under the scroll
    // area's lower edge at 320.
    playClouds->AddComponent<Core::UI::Layered>();
    Shape(playClouds, Hex("#FFFFFF33"), 130.f);
    // A group of their own lets the clouds fade apart from the screen. The play button is a
    // sibling and not a child, so it keeps its opacity when they fade; being added later, it lies
    // in front.
    views.playButtonClouds = playClouds->AddComponent<Engine::UI::CanvasGroup>();
    auto play = RoundButton(content, "Play", {0.5f, 0.f}, {0.f, 180.f}, {520.f, 128.f}, "#3DC25B", 28.f);
    Caption(play->GetGameObject(), "winstreak.main.play", {0.f, 0.f}, {460.f, 100.f}, 56, Color::White());

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<WinstreakMainScreen>();
    // SetViews copies the struct, so every part must be filled in before this call; later changes
    // to the local `views` would not reach the screen.
    window->SetViews(views);
    OnClick(play, window, [](WinstreakMainScreen& w) { w.OnPlayClick(); });
    OnClick(info, window, [](WinstreakMainScreen& w) { w.OnInfoClick(); });
    OnClick(up, window, [](WinstreakMainScreen& w) { w.OnMarkerTopClick(); });
    OnClick(down, window, [](WinstreakMainScreen& w) { w.OnMarkerDownClick(); });
    return root;
}

// A row of reward items in a tooltip's bubble.
std::shared_ptr<GameObject> BuildTooltipContent() {
    auto root = Place("WinstreakTooltipContent", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {576.f, 220.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    // The preferred size repeats the root's own, so a layout around the content reserves the same
    // space. Three items of 160 with two gaps of 16 take 512 of the 576; a fourth would need 688
    // and run over.
    element->SetPreferredWidth(576.f);
    element->SetPreferredHeight(220.f);
    auto row = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(16.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // Without forced expansion the items keep their own size and stand together in the middle;
    // otherwise two items would be spread over the whole width.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto list = root->AddComponent<Core::Items::UI::PackListView>();
    // The list refers to its item by address, so BuildRewardItem must be registered for the row to
    // have something to create.
    list->SetElement(Core::Common::TemplateReference(std::string(WinstreakTemplates::RewardItemAddress)));
    auto content = root->AddComponent<WinstreakTooltipContent>();
    content->SetItems(list);
    // The same address under which Register files this template; keep the two equal.
    content->SetAssetKey(WinstreakTemplates::TooltipContentAddress);
    return root;
}

// Gives one reward a fixed cell for the tooltip's row. The icon takes the upper 120 units, and the
// count, 60 high and centred 160 below the top, begins at 130, so they do not touch.
std::shared_ptr<GameObject> BuildRewardItem() {
    auto root = Place("WinstreakRewardItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 200.f});
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(160.f);
    element->SetPreferredHeight(200.f);
    auto iconObject = Place("Icon", root, {0.5f, 1.f}, {0.f, -60.f}, {120.f, 120.f});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    // Item icons of other proportions are fitted into the square rather than stretched.
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto count = Caption(root, "", {0.f, -60.f}, {160.f, 60.f}, 44, Hex("#2A2A40"));
    root->AddComponent<WinstreakRewardItemView>()->SetViews(icon, count);
    return root;
}

// Follows the welcome window's structure without a timer or action buttons. The text area reaches
// from 180 above to 300 below the panel's middle; the title band ends at 240 above it, which
// leaves 60 between them.
std::shared_ptr<GameObject> BuildInfoWindow() {
    auto root = Place("WinstreakInfoWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    veilObject->AddComponent<Core::UI::Layered>();
    auto veilImage = Shape(veilObject, Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    // As in the welcome window, the image is cleared after the veil has received it.
    veilImage->SetColor(Color::Clear());
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 800.f});
    auto shadow = Place("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    shadow->AddComponent<Core::UI::Layered>();
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    Caption(band, "winstreak.info.header", {0.f, 0.f}, {640.f, 120.f}, 72, Color::White());
    auto closeButton = RoundButton(band, "Close", {1.f, 0.5f}, {-70.f, 0.f}, {96.f, 96.f}, "#FF4D6D", 48.f);
    Caption(closeButton->GetGameObject(), "", {0.f, 0.f}, {96.f, 96.f}, 56, Color::White())->SetText("X");
    auto close = closeButton->GetGameObject()->AddComponent<Core::UI::ClickHandler>();
    close->Bind(closeButton);
    auto text = Caption(panel, "winstreak.info.text", {0.f, -60.f}, {760.f, 480.f}, 44, Hex("#2A2A40"));
    text->SetWrap(true);
    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Needs no views or listeners: its class adds nothing to the base window, and closing is
    // handled by the container's parts.
    root->AddComponent<WinstreakInfoWindow>();
    return root;
}

}  // namespace

// Makes the builders reachable by address, so it has to run before one of these templates is
// requested from the registry. Nothing is built here. A new template needs an address constant, a
// builder and an entry in this list.
void WinstreakTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(WidgetAddress, &BuildWidget);
    registry.Register(WelcomeWindowAddress, &BuildWelcomeWindow);
    registry.Register(MainScreenAddress, &BuildMainScreen);
    registry.Register(InfoWindowAddress, &BuildInfoWindow);
    // Templates that differ in a few values share one builder; the lambda fixes the arguments,
    // since the registry calls builders without any.
    registry.Register(SlotAddress, [] { return BuildSlot(false); });
    registry.Register(EmptySlotAddress, [] { return BuildSlot(true); });
    registry.Register(CheckpointAddress, &BuildCheckpoint);
    registry.Register(FinishAddress, &BuildFinish);
    registry.Register(BestResultAddress, &BuildBestResult);
    // The widths set the platforms apart: 220 and 200 for ordinary steps and 280 for a checkpoint,
    // whose gold is also the colour of the reward box.
    registry.Register(CellAddress, [] { return BuildCell("#E9ECF5", 220.f); });
    registry.Register(CellAltAddress, [] { return BuildCell("#D7DBEA", 200.f); });
    registry.Register(CellCheckpointAddress, [] { return BuildCell("#FFC83D", 280.f); });
    registry.Register(CloudAddress, &BuildCloud);
    registry.Register(TooltipContentAddress, &BuildTooltipContent);
    registry.Register(RewardItemAddress, &BuildRewardItem);
}

}  // namespace Game::Winstreak
