/*
 * Builds the goal views, the popup rows and the panel in code and registers the builders under
 * template names. Each view builder makes its body and widgets first, then the states and
 * animator, and adds the view component last, handing it the finished parts. The views hold those
 * parts weakly, so the object tree under the returned root is what keeps them alive. The file also
 * adapts the panel's animation to a callback taking a name, and draws the goal icons.
 */
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Lists/ProgressViews.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalAnimationState.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/UI/Hud/BarGoalProgressView.h"
#include "Game/Quillon/UI/Hud/FillGoalView.h"
#include "Game/Quillon/UI/Hud/GoalFillItemView.h"
#include "Game/Quillon/UI/Hud/GoalItemView.h"
#include "Game/Quillon/UI/Hud/GoalsPanel.h"
#include "Game/Quillon/UI/Hud/SimpleGoalProgressView.h"
#include "Game/Quillon/View/Effects/LevelViewAnimators.h"

namespace Game::Quillon {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::StateViewContainer;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::Rgba8;
using Engine::Render::ShapeTextures;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// Shared by the pills, the lists and the panel. The corner radii follow it, but the offsets of
// numbers and bars are written for 120 and need a look when it changes.
constexpr float ItemHeight = 120.f;
// Leaves 16 units above and below in a pill of 120, and 12 in a popup row of 112.
constexpr float IconSize = 88.f;

// A white pill with a soft shadow, the body of every goal element.
std::shared_ptr<GameObject> Pill(const std::string& name, Vec2 size) {
    auto root = Place(name, nullptr, {0.5f, 0.5f}, {0.f, 0.f}, size);
    // States the pill's size to layout groups as well, so it matches the size the object was
    // placed with.
    auto layout = root->AddComponent<Engine::UI::LayoutElement>();
    layout->SetPreferredWidth(size.x);
    layout->SetPreferredHeight(size.y);
    auto shadow = Place("Shadow", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, -6.f}, {12.f, 12.f});
    shadow->AddComponent<Core::UI::Layered>();
    // The shadow is 12 units larger each way, 6 on a side, so its radius grows by 6 to stay round:
    // for a height of 120 it is 66 against the body's 60.
    Shape(shadow, Hex("#00000040"), size.y * 0.5f + 6.f);
    // The content lies over the body, which is drawn under it on purpose.
    auto body = Place("Body", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    body->AddComponent<Core::UI::Layered>();
    Shape(body, Hex("#FFFFFFF5"), size.y * 0.5f);
    return root;
}

std::shared_ptr<Engine::UI::Image> AddIcon(const std::shared_ptr<GameObject>& root, float x) {
    auto object = Place("Icon", root, {0.f, 0.5f}, {x, 0.f}, {IconSize, IconSize});
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // Stays off until GoalProgressViewBase::SetIcon brings a sprite, which turns it on.
    image->SetEnabled(false);
    return image;
}

// Returns the text empty; the view that receives it writes the value.
std::shared_ptr<Engine::UI::Text> Number(const std::shared_ptr<GameObject>& root, Vec2 anchor, Vec2 position,
                                         Vec2 size, int fontSize) {
    auto object = Place("Progress", root, anchor, position, size);
    return TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, Hex("#2A2A40"));
}

std::shared_ptr<Core::Common::AnimatorAsyncProxy> AddAnimator(
    const std::shared_ptr<GameObject>& root,
    const std::shared_ptr<const Engine::Animation::AnimatorController>& controller) {
    // Added before the proxy, so the animator is already on the object when the proxy arrives.
    root->AddComponent<Engine::Animation::Animator>(controller);
    return root->AddComponent<Core::Common::AnimatorAsyncProxy>();
}

// Tints the text by state, one colour a state; the first is also the default.
std::shared_ptr<Core::UI::StateViewGraphicColor> TintText(const std::shared_ptr<GameObject>& object,
                                                          const std::shared_ptr<Engine::UI::Text>& text,
                                                          const std::vector<std::string>& states,
                                                          const std::vector<const char*>& colours) {
    auto view = object->AddComponent<Core::UI::StateViewGraphicColor>();
    view->SetTarget(text);
    // Pairs states and colours by index and stops at the shorter list; a state left without a
    // colour has no entry of its own and is left to the default.
    for (std::size_t i = 0; i < states.size() && i < colours.size(); ++i) {
        Core::UI::StateViewGraphicColorData data;
        data.SetStates({states[i]});
        data.Color = Hex(colours[i]);
        view->Data().push_back(data);
    }
    Core::UI::StateViewGraphicColorData fallback;
    // An empty colour list leaves the default as the data type made it.
    if (!colours.empty()) fallback.Color = Hex(colours[0]);
    view->SetDefault(fallback);
    return view;
}

// Reached and NotReached, tinting each image with its pair of colours; a tick badge on the
// pill's top right end shows once the goal is reached.
std::shared_ptr<StateViewContainer> GoalStates(
    const std::shared_ptr<GameObject>& root,
    std::vector<std::pair<std::shared_ptr<Engine::UI::Image>, std::vector<const char*>>> tints) {
    // The badge exists from the start and is hidden by transparent colours, not by being switched
    // off.
    auto badge = Place("Reached", root, {1.f, 1.f}, {-12.f, -12.f}, {44.f, 44.f});
    auto badgeImage = Shape(badge, Hex("#3DC25B"), 22.f);
    auto mark = Place("Mark", badge, {0.5f, 0.5f}, {0.f, 0.f}, {36.f, 36.f});
    auto tick = TemplateParts::Text(mark, 30, Engine::Render::FontStyle::Bold, Engine::Scene::Color::White(),
                                    Engine::UI::TextAnchor::MiddleCenter, false);
    tick->SetText("\u2713");
    // The parameter is a copy, so the badge can join the caller's images here. Its first colour is
    // the same green with zero alpha.
    tints.push_back({badgeImage, {"#3DC25B00", "#3DC25B"}});
    // The order has to match the colour pairs: the first is NotReached. The names have to equal
    // what StateName returns in the views, since states are matched as strings.
    const std::vector<std::string> states{"NotReached", "Reached"};
    auto container = root->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    // One more than the images, for the tick, which is a text and gets its own kind of view.
    views.reserve(tints.size() + 1);
    for (const auto& [image, colours] : tints)
        views.push_back(TemplateParts::Tint(root, image, states, colours));
    views.push_back(TintText(root, tick, states, {"#FFFFFF00", "#FFFFFF"}));
    container->SetStates(states);
    container->SetViews(views);
    container->Validate();
    // This is the state FillGoalView first compares with, so a fill already at its target when the
    // view is initialised counts as a change and plays Win.
    container->SetState("NotReached");
    return container;
}

std::shared_ptr<GameObject> BuildFillGoalView() {
    const Vec2 size{440.f, ItemHeight};
    auto root = Pill("FillGoalView", size);
    auto icon = AddIcon(root, 72.f);
    // Left of the tick badge and above the bar with its target notch.
    auto percent = Number(root, {1.f, 0.5f}, {-100.f, 26.f}, {120.f, 60.f}, 44);
    // Made before the states, which need the image of its fill for their tint.
    auto bar = Core::UI::ProgressViews::Bar(root, {40.f, -28.f}, {240.f, 24.f});
    // The target marker: a second bar whose fill is clear but for a notch at its end.
    auto pointer = Core::UI::ProgressViews::Bar(bar->GetGameObject(), {0.f, 0.f}, {240.f, 24.f});
    pointer->GetGameObject()->GetComponent<Engine::UI::Image>()->SetColor(Engine::Scene::Color::Clear());
    pointer->Fill()->GetGameObject()->GetComponent<Engine::UI::Image>()->SetColor(
        Engine::Scene::Color::Clear());
    // Anchored to the right end of the pointer's fill, so it moves with the pointer's value. At 32
    // high it stands out 4 units above and below the bar of 24.
    auto notch = Place("Notch", pointer->Fill()->GetGameObject(), {1.f, 0.5f}, {0.f, 0.f}, {8.f, 32.f});
    Shape(notch, Hex("#FFD23F"), 4.f);
    auto fillImage = bar->Fill()->GetGameObject()->GetComponent<Engine::UI::Image>();
    auto states = GoalStates(root, {{fillImage, {"#3D8BFF", "#6EE7C8"}}});
    auto proxy = AddAnimator(root, LevelViewAnimators::GoalView());
    auto view = root->AddComponent<FillGoalView>();
    view->SetViews(icon, proxy);
    // The order is that of FillGoalView::Views. The bar and the pointer have the same type, so the
    // compiler would not notice them swapped.
    view->SetFillViews({percent, bar, pointer, states});
    return root;
}

std::shared_ptr<GameObject> BuildSimpleGoalView() {
    const Vec2 size{240.f, ItemHeight};
    auto root = Pill("SimpleGoalView", size);
    auto icon = AddIcon(root, 68.f);
    auto number = Number(root, {1.f, 0.5f}, {-64.f, 0.f}, {100.f, 80.f}, 56);
    // There is no bar to tint, so only the badge and its tick change with the state.
    auto states = GoalStates(root, {});
    auto proxy = AddAnimator(root, LevelViewAnimators::GoalView());
    // The flights land on the icon.
    auto anchor = icon->GetGameObject()->AddComponent<Core::UI::Anchor>();
    auto view = root->AddComponent<SimpleGoalProgressView>();
    view->SetViews(icon, proxy);
    view->SetCountViews(number, states);
    view->SetAnchor(anchor);
    return root;
}

// Narrow enough that a level's fill goal and two bar goals share the HUD's row.
std::shared_ptr<GameObject> BuildBarGoalView() {
    const Vec2 size{260.f, ItemHeight};
    auto root = Pill("BarGoalView", size);
    auto icon = AddIcon(root, 60.f);
    // Centred at 260 - 78 = 182 with a width of 128, the number starts at 118, clear of the icon,
    // which ends at 60 + 44 = 104.
    auto number = Number(root, {1.f, 0.5f}, {-78.f, 18.f}, {128.f, 56.f}, 40);
    auto bar = Core::UI::ProgressViews::Bar(root, {50.f, -28.f}, {120.f, 24.f});
    auto fillImage = bar->Fill()->GetGameObject()->GetComponent<Engine::UI::Image>();
    auto states = GoalStates(root, {{fillImage, {"#3D8BFF", "#6EE7C8"}}});
    auto proxy = AddAnimator(root, LevelViewAnimators::GoalView());
    auto anchor = icon->GetGameObject()->AddComponent<Core::UI::Anchor>();
    auto view = root->AddComponent<BarGoalProgressView>();
    view->SetViews(icon, proxy);
    view->SetCountViews(number, states);
    view->SetProgressBar(bar);
    view->SetAnchor(anchor);
    return root;
}

// The goals popup's rows: the goal in words on the left, what there is to reach on the right.
constexpr float PopupRowWidth = 760.f;
// Words takes 12 off this for its label, leaving 100 for two lines at the largest size of 44.
constexpr float PopupRowHeight = 112.f;

std::shared_ptr<GameObject> PopupRow(const std::string& name) {
    auto root = Place(name, nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {PopupRowWidth, PopupRowHeight});
    auto layout = root->AddComponent<Engine::UI::LayoutElement>();
    layout->SetPreferredWidth(PopupRowWidth);
    layout->SetPreferredHeight(PopupRowHeight);
    Shape(root, Hex("#EEF0F8"), 28.f);
    return root;
}

// Two lines at most, shrinking before it leaves its box.
std::shared_ptr<Core::Localization::LocalizationModule> Words(const std::shared_ptr<GameObject>& row,
                                                              float left, float width) {
    // The label is placed by its centre, so half the width is added to the left edge: left 128 and
    // width 500 give a centre of 378 and a right edge of 628.
    auto label = TemplateParts::Label(row, "Description", {0.f, 0.5f}, {left + width * 0.5f, 0.f},
                                      {width, PopupRowHeight - 12.f}, 44, Engine::Render::FontStyle::Regular,
                                      Hex("#2A2A40"), Engine::UI::TextAnchor::MiddleLeft);
    label->Target()->SetWrap(true);
    label->Target()->SetAutoSize(true, 30, 44);
    return label;
}

std::shared_ptr<GameObject> BuildGoalItemView() {
    auto root = PopupRow("GoalItemView");
    auto iconObject = Place("Icon", root, {0.f, 0.5f}, {64.f, 0.f}, {IconSize, IconSize});
    // Not switched off here as AddIcon does, because GoalItemView sets the enabled flag itself
    // either way when it has a live icon.
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    // Starts 20 units after the icon, which ends at 64 + 44 = 108, and ends at 628, before the
    // amount's box at 646.
    auto description = Words(root, 128.f, 500.f);
    auto amount = Number(root, {1.f, 0.5f}, {-64.f, 0.f}, {100.f, 80.f}, 56);
    auto view = root->AddComponent<GoalItemView>();
    view->SetViews(icon, amount);
    view->SetDescription(description);
    return root;
}

std::shared_ptr<GameObject> BuildGoalFillItemView() {
    auto root = PopupRow("GoalFillItemView");
    auto description = Words(root, 32.f, 456.f);
    // The share over its bar, a padding apart.
    auto amount = Number(root, {1.f, 0.5f}, {-130.f, 22.f}, {200.f, 60.f}, 48);
    // The bar's offset counts from the row's middle and the amount's from its right edge: 380 +
    // 250 and 760 - 130 both give 630, which keeps one centred over the other.
    auto bar = Core::UI::ProgressViews::Bar(root, {250.f, -30.f}, {200.f, 24.f});
    auto view = root->AddComponent<GoalFillItemView>();
    view->SetViews(amount, bar);
    view->SetDescription(description);
    return root;
}

// Makes an empty row for goal views; GoalsPanel receives it through SetLists.
std::shared_ptr<Core::UI::ListView> AddList(const std::shared_ptr<GameObject>& parent,
                                            const std::string& name) {
    auto object = Place(name, parent, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, ItemHeight});
    auto row = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(24.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // The views differ in width (440, 260 and 240), so the group neither sizes nor stretches them.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The list is placed with a width of 0 and takes its width from its content: two bar views of
    // 260 with a gap of 24 make 544.
    auto fitter = object->AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::UI::FitMode::PreferredSize);
    return object->AddComponent<Core::UI::ListView>();
}

// Shared by the registered template and AddGoalsPanel, so both panels are built alike whatever
// root they are given.
std::shared_ptr<GoalsPanel> BuildPanel(const std::shared_ptr<GameObject>& root) {
    auto row = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(24.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // Created before the other list, so the fill goals come first in the row.
    auto fills = AddList(root, "ProgressGoals");
    auto others = AddList(root, "CommonGoals");
    auto panel = root->AddComponent<GoalsPanel>();
    panel->SetLists(fills, others);
    return panel;
}

std::shared_ptr<GameObject> BuildGoalsPanel() {
    auto root = Place("GoalsPanel", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {984.f, ItemHeight});
    // The returned component is not needed here, since a builder hands back the root that carries
    // it.
    BuildPanel(root);
    return root;
}

}  // namespace

// Has to run before a template is asked for by one of these names. Inside this class FillGoalView,
// GoalsPanel and the rest are the template names and hide the view classes, which is why the class
// GoalsPanel is written with its namespace below.
void GoalViewTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(FillGoalView, &BuildFillGoalView);
    registry.Register(SimpleGoalView, &BuildSimpleGoalView);
    registry.Register(BarGoalView, &BuildBarGoalView);
    registry.Register(GoalItemView, &BuildGoalItemView);
    registry.Register(GoalFillItemView, &BuildGoalFillItemView);
    registry.Register(GoalsPanel, &BuildGoalsPanel);
}

// Builds the panel straight into the parent, without the registry. It hangs from the middle of the
// parent's top edge, y units down: 100 places it at -100.
std::shared_ptr<Game::Quillon::GoalsPanel> GoalViewTemplates::AddGoalsPanel(
    const std::shared_ptr<GameObject>& parent, float y) {
    auto root =
        Place("GoalsPanel", parent, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -y}, {984.f, ItemHeight});
    return BuildPanel(root);
}

namespace {

// The token lives in this frame for the panel's animation, which takes it by reference.
Engine::Tasks::Task<> PlayOn(std::shared_ptr<Game::Quillon::GoalsPanel> panel, GoalAnimationState state,
                             Engine::Tasks::CancellationToken token) {
    // The panel is held by value in this frame as well, so it outlives the wait even when its
    // other owners let go.
    co_await panel->PlayAnimation(state, token);
}

}  // namespace

// The callback holds the panel weakly and may outlive it; a call made after the panel is gone
// returns a finished task.
GoalViewTemplates::PanelAnimation GoalViewTemplates::AnimationOf(
    std::weak_ptr<Game::Quillon::GoalsPanel> panel) {
    // This lambda is not a coroutine itself: it passes everything on to PlayOn by value, so
    // nothing that runs after a suspension reads its captures.
    return [panel = std::move(panel)](const std::string& animation,
                                      Engine::Tasks::CancellationToken token) -> Engine::Tasks::Task<> {
        auto held = panel.lock();
        if (!held || !Engine::Scene::IsAlive(held)) return Engine::Tasks::CompletedTask();
        // Names are compared with GoalAnimationStateName, so these three states are the ones that
        // can be asked for.
        for (const auto state :
             {GoalAnimationState::Win, GoalAnimationState::WinX2, GoalAnimationState::Lose}) {
            if (animation == GoalAnimationStateName(state))
                return PlayOn(std::move(held), state, std::move(token));
        }
        // An unknown name is no error: the caller gets a finished task and nothing plays.
        return Engine::Tasks::CompletedTask();
    };
}

std::shared_ptr<Engine::Render::Sprite> GoalViewTemplates::Icon(const std::type_info& goalType) {
    // Each goal type is drawn on its first request and kept for the rest of the run; later calls
    // return the same sprite.
    static std::map<std::type_index, std::shared_ptr<Engine::Render::Sprite>> icons;
    const std::type_index key(goalType);
    if (auto found = icons.find(key); found != icons.end()) return found->second;
    constexpr int Pixels = 96;
    std::shared_ptr<Engine::Render::Texture> texture;
    const auto colour = [](const char* hex) { return Rgba8::FromHex(hex); };
    if (key == typeid(FillGoal)) {
        texture = ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, colour("#6EE7C8"),
                                             colour("#3FB89A"), 8.f);
    } else if (key == typeid(EnemiesKilledGoal)) {
        texture = ShapeTextures::Circle(Pixels, colour("#FF5C5C"), colour("#C43C3C"), 8.f);
    } else if (key == typeid(SprinklerBotGoal)) {
        texture = ShapeTextures::Circle(Pixels, colour("#4DA8FF"), colour("#2E78C4"), 8.f);
    } else if (key == typeid(MosquitoBotGoal)) {
        texture = ShapeTextures::Circle(Pixels, colour("#7ED957"), colour("#58A83A"), 8.f);
    } else if (key == typeid(CompetitorBotGoal)) {
        texture = ShapeTextures::Circle(Pixels, colour("#B57BFF"), colour("#8550C8"), 8.f);
    } else if (key == typeid(CherryGoal)) {
        // The shape tells the groups apart as well as the colour: circles for the bots, a diamond
        // for the cherries.
        texture = ShapeTextures::Diamond(Pixels, colour("#FF4D6D"), colour("#C42E4C"), 8.f);
    } else if (key == typeid(BoxGoal) || key == typeid(CarpetGoal)) {
        // Boxes and carpets look the same, but each type gets its own sprite, as the cache is
        // keyed by type.
        texture = ShapeTextures::RoundedRect(Pixels, Pixels, Pixels * 0.12f, colour("#A67C52"),
                                             colour("#7A5837"), 8.f);
    } else {
        // Types without a branch share this look; among the default goals these are SpeedUpGoal,
        // PaintBucketGoal, StopBlockersGoal and StopBotGoal.
        texture = ShapeTextures::Star(Pixels, colour("#FFD23F"), colour("#E0A800"), 8.f);
    }
    auto sprite = Engine::Render::Sprite::Create(std::move(texture), 100.f, "GoalIcon");
    icons.emplace(key, sprite);
    return sprite;
}

}  // namespace Game::Quillon
