/*
 * Builds the object trees of the win window and of its reward element in code, and registers both
 * builders by address. Each builder creates the objects, adds the visuals, and last hands the
 * widgets to the component that drives them. State names, child names and root ids are shared by
 * string between the trees and those components, so a change on one side has to be made on the
 * other. The components hold their widgets weakly; the tree keeps them alive.
 */
#include "Game/Quillon/UI/WinLose/WinScreenTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Lists/ProgressViews.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewCanvasGroup.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"
#include "Game/Quillon/UI/Hud/LevelScreenParts.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Quillon/UI/WinLose/WinScreenFeatureUnlockView.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"
#include "Game/Quillon/UI/WinLose/WinScreenRewardView.h"

namespace Game::Quillon {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::StateViewContainer;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::FontStyle;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

using Parts = LevelScreenParts;
using Views = Parts::Views;
constexpr auto Caption = &Parts::Caption;
constexpr auto ShownIn = &Parts::ShownIn;
constexpr auto Finish = &Parts::Finish;

// Adds the caption to the shared button parts, since the ad button's text has to reach the window
// later.
struct Button : Parts::Button {
    std::shared_ptr<Core::Localization::LocalizationModule> label;
};

Button MainButton(const std::shared_ptr<GameObject>& parent, const std::string& name, const std::string& key,
                  Vec2 position, Vec2 size, const char* face, const char* edge) {
    Button parts{Parts::MainButton(parent, name, {0.5f, 0.f}, position, size, face, edge), nullptr};
    // The caption is 40 narrower than the button, so the 300 wide Home button leaves 260 for its
    // text.
    parts.label = Caption(parts.object, "Label", key, {0.5f, 0.5f}, {0.f, 0.f}, {size.x - 40.f, 100.f}, 56,
                          FontStyle::Bold, Color::White());
    return parts;
}

// The root has the size of the grid cell that BuildWindow sets for the rewards list, 200 by 220;
// change the two together.
std::shared_ptr<GameObject> BuildReward() {
    auto root = Place("WinScreenReward", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 220.f});
    auto iconObject = Place("Icon", root, {0.5f, 1.f}, {0.f, -70.f}, {120.f, 120.f});
    Shape(iconObject, Hex("#1E1F4A"), 60.f);
    auto inner = Place("Face", iconObject, {0.5f, 0.5f}, {0.f, 0.f}, {104.f, 104.f});
    // The face is 104 wide inside a 120 wide icon, which leaves a dark ring of 8 on each side. It
    // is the face that takes the currency's colour, not the ring.
    auto icon = Shape(inner, Hex("#FFC83D"), 52.f);
    auto amountObject = Place("Amount", root, {0.5f, 0.f}, {0.f, 44.f}, {200.f, 80.f});
    auto amount = TemplateParts::Text(amountObject, 56, FontStyle::Bold, Hex("#2A2A40"));
    auto view = root->AddComponent<WinScreenRewardView>();
    // There is no animator proxy here, so the multiply animation does nothing and the full-board
    // one waits FullBoardSeconds.
    view->SetViews({amount, icon, nullptr});
    // The view stores the hook, so the hook holds the text weakly and does not prolong its life.
    std::weak_ptr<Engine::UI::Text> weak = amount;
    // The full-board bonus paints the amount in the hard currency's colour.
    view->SetChangeTextColor([weak] {
        if (auto text = weak.lock(); text && Engine::Scene::IsAlive(text)) text->SetColor(Hex("#2E6BC4"));
    });
    return root;
}

// The icon's "Unlock" state: a short clip the animator holds. The icon swells and settles
// while its picture wobbles.
std::shared_ptr<Engine::Animation::AnimatorController> UnlockController() {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState unlock;
    // The view plays this state by name, so both sides use the same constant. Idle has no clip.
    unlock.name = WinScreenFeatureUnlockView::UnlockState;
    unlock.clip = AnimationClip{unlock.name, 0.5f, false, {}};
    const AnimationCurve swell{{0.f, 1.f}, {0.2f, 1.25f}, {0.5f, 1.f}};
    // An empty path means the animator's own object, while "Sprite" is the child that BuildFeature
    // creates under it; renaming that child would stop the wobble. Both curves end at 0.5, the
    // clip's length, back at scale 1 and angle 0, so the icon is left as it was.
    unlock.clip->tracks = {
        {"", AnimatedProperty::LocalScaleX, swell},
        {"", AnimatedProperty::LocalScaleY, swell},
        {"Sprite", AnimatedProperty::LocalRotationZ, {{0.f, 0.f}, {0.15f, -10.f}, {0.3f, 8.f}, {0.5f, 0.f}}}};
    layer.states = {idle, unlock};
    controller->layers.push_back(layer);
    return controller;
}

// Builds two sibling layers, one for each state of the view, of which the state container shows
// the one that Initialize selects.
std::shared_ptr<WinScreenFeatureUnlockView> BuildFeature(const std::shared_ptr<GameObject>& panel) {
    auto root = Place("FeatureUnlock", panel, {0.5f, 0.f}, {0.f, 480.f}, {820.f, 220.f});
    Shape(root, Hex("#F3F4FA"), 28.f);
    auto available = Place("Available", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // The caption has no text of its own; the view's Initialize writes the title and the feature's
    // name into it.
    auto name = Caption(available, "Name", "", {0.5f, 1.f}, {60.f, -50.f}, {620.f, 70.f}, 44, FontStyle::Bold,
                        Hex("#2A2A40"));
    auto bar = Core::UI::ProgressViews::Bar(available, {60.f, -20.f}, {560.f, 48.f});
    // The view's Show awaits the fill, so this duration also delays the icon's animation and
    // whatever waits for Show.
    bar->SetDuration(0.5f);
    // Under the bar, clear of it.
    auto valueObject = Place("Value", available, {0.5f, 0.f}, {60.f, 32.f}, {400.f, 56.f});
    auto value = TemplateParts::Text(valueObject, 34, FontStyle::Bold, Hex("#6B6F8A"));
    auto iconObject = Place("Icon", available, {0.f, 0.5f}, {100.f, 0.f}, {140.f, 140.f});
    Shape(iconObject, Hex("#5A4FCF"), 70.f);
    auto iconFace = Place("Sprite", iconObject, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    // A gift until the feature's own icon has loaded.
    auto icon = Shape(iconFace, Hex("#FFD23F"), 20.f);
    // The animator sits on the icon's disc and not on the picture, so the swell scales both while
    // the wobble turns the picture alone.
    auto animator = iconObject->AddComponent<Engine::Animation::Animator>(UnlockController());

    auto unavailable = Place("Unavailable", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Caption(unavailable, "Label", "core.winScreen.feature.unavailable", {0.5f, 0.5f}, {0.f, 0.f},
            {760.f, 80.f}, 44, FontStyle::Regular, Hex("#6B6F8A"));

    // The bindings of both layers are gathered first, and Finish then makes the container from
    // them. A layer added after Finish would not be part of it.
    Views views;
    ShownIn(root, available, {WinScreenFeatureUnlockView::Available}, views);
    ShownIn(root, unavailable, {WinScreenFeatureUnlockView::Unavailable}, views);
    auto state =
        Finish(root, {WinScreenFeatureUnlockView::Unavailable, WinScreenFeatureUnlockView::Available}, views);
    auto view = root->AddComponent<WinScreenFeatureUnlockView>();
    // The order follows the fields of WinScreenFeatureUnlockView::Views.
    view->SetViews({name, bar, value, icon, animator, state});
    return view;
}

// Parts are created from the frame inwards, and the window component comes after all of them
// because its setters need the finished widgets.
std::shared_ptr<GameObject> BuildWindow() {
    auto frame = Parts::BuildFrame("WinScreen", "core.winScreen.level");
    const auto& root = frame.root;
    const auto& panel = frame.panel;
    const auto& backdrop = frame.backdrop;
    // On the level's background colour: the cleared title and the goals.
    Caption(backdrop, "Cleared", "core.winScreen.title", {0.5f, 1.f}, {0.f, -50.f}, {760.f, 80.f}, 56,
            FontStyle::Bold, Color::White())
        ->Target()
        ->SetOutline(Hex("#1E1F4A"), 4.f);
    // The level's goals, filled when the window is injected.
    auto goalsPanel = Place("GoalsPanel", backdrop, {0.5f, 0.f}, {0.f, 100.f}, {760.f, 180.f});
    // The goals object is kept for its animation, which the window gets further down as a
    // callback; the window itself is given only the panel object.
    auto goals = GoalViewTemplates::AddGoalsPanel(goalsPanel, 0.f);

    auto listObject = Place("Rewards", panel, {0.5f, 1.f}, {0.f, -610.f}, {820.f, 220.f});
    auto grid = listObject->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetCellSize({200.f, 220.f});
    grid->SetSpacing({20.f, 0.f});
    grid->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // One row, however many rewards there are. Three cells with their gaps take 640 of the list's
    // 820, four take 860 and stick out evenly on both sides.
    grid->SetConstraint(Engine::UI::GridConstraint::FixedRowCount, 1);
    auto rewards = listObject->AddComponent<Core::UI::ListView>();
    // The list creates its elements from this address, so Register has to have run before the list
    // is filled.
    rewards->SetElement(Core::Common::TemplateReference(WinScreenTemplates::RewardAddress));

    // The ad offer: blue while an ad is ready, grey and deaf otherwise.
    auto ads =
        MainButton(panel, "Ads", "core.winScreen.ads", {0.f, 686.f}, {620.f, 128.f}, "#3D8BFF", "#2E6BC4");
    // Colours pair with states by position: the first of each pair belongs to Ready and equals the
    // colour the button was built with. Face and edge are tinted separately, so the button keeps
    // its darker rim in both states.
    Views adViews{TemplateParts::Tint(ads.object, ads.face, {WinScreen::Ready, WinScreen::NotReady},
                                      {"#3D8BFF", "#B8BCCF"}),
                  TemplateParts::Tint(ads.object, ads.edge, {WinScreen::Ready, WinScreen::NotReady},
                                      {"#2E6BC4", "#8E92A8"})};
    // Added to the same set before Finish, so that one SetState call changes the colours and the
    // response to touch together.
    Parts::DeafIn(ads.object, ads.object, {WinScreen::NotReady}, adViews);
    auto adState = Finish(ads.object, {WinScreen::NotReady, WinScreen::Ready}, adViews);

    auto feature = BuildFeature(panel);

    // Next and Home share a row: centred at 170 and -250 with widths of 480 and 300, they leave a
    // gap of 30. A longer caption has to fit these widths.
    auto next = MainButton(panel, "Next", "core.winScreen.next", {170.f, 190.f}, {480.f, 128.f}, "#3DC25B",
                           "#2E9A47");
    auto home = MainButton(panel, "Home", "core.winScreen.home", {-250.f, 190.f}, {300.f, 128.f}, "#3D8BFF",
                           "#2E6BC4");

    // Above the panel: other features' rows (the player's league row).
    auto topObject = Place(WinScreen::TopRoot, frame.content, {0.5f, 1.f}, {0.f, 105.f}, {860.f, 150.f});
    auto topRoot = topObject->AddComponent<Core::UI::UIModuleRoot>();
    // The id, not the object's name, is what modules are meant to be matched by; both use the same
    // constant here.
    topRoot->SetID(WinScreen::TopRoot);
    auto modules = root->AddComponent<Core::UI::UIModuleInjector>();
    // The injector gets its roots explicitly, so a further root has to be added to this list as
    // well.
    modules->SetRoots({topRoot});

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    // The container receives the veil and the close control from the frame, which is why neither
    // appears among the window's own views below.
    parts->SetParts(frame.content->GetRectTransform(), frame.veil, nullptr, frame.close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<WinScreen>();
    window->SetGoalsPanelAnimation(GoalViewTemplates::AnimationOf(goals));
    window->SetSounds(Core::Interface::Audio::AudioReference(WinScreenTemplates::ShowSound), {});
    window->SetMultiplierSound(Core::Interface::Audio::AudioReference(WinScreenTemplates::MultiplierSound));
    // The values follow the field order of WinScreen::Views. Several neighbours share a type, such
    // as the two buttons or the level and multiplier texts, so swapped values would still compile.
    // The ad button's caption serves as the multiplier text, and the null is the widget
    // controller, which this template does not have.
    window->SetViews({next.button, ads.button, home.object, rewards, frame.background, feature, adState,
                      frame.level, ads.label, nullptr, goalsPanel, modules});
    return root;
}

}  // namespace

// Only the builder functions are stored here; nothing is built until an address is requested. The
// call has to come before the first win window is opened.
void WinScreenTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(WinScreenModel::Address, &BuildWindow);
    registry.Register(RewardAddress, &BuildReward);
}

}  // namespace Game::Quillon
