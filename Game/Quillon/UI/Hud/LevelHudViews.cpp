#include "Game/Quillon/UI/Hud/LevelHudViews.h"

#include <string>
#include <vector>

#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/Overlay.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/ShapeTextures.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Manager/ILevelNotices.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"
#include "Game/Quillon/UI/Hud/GoalsPanel.h"
#include "Game/Quillon/UI/Hud/LevelTimerView.h"
#include "Game/Quillon/UI/Notices/LevelNoticeTemplates.h"
#include "Game/Quillon/UI/Notices/LevelStartNotices.h"
#include "Game/Quillon/View/Effects/LevelViewAnimators.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerInjection.h"

namespace Game::Quillon {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;

// The safe margin, and the HUD's top bar with its margin above the level's own views.
constexpr float Margin = 48.f;
constexpr float TopBar = 200.f;

void AddAnchor(const std::shared_ptr<GameObject>& object, const char* id) {
    object->AddComponent<Core::UI::Anchor>()->SetId(id);
}

std::shared_ptr<Engine::Render::Sprite> ClockIcon() {
    static const auto sprite = Engine::Render::Sprite::Create(
        Engine::Render::ShapeTextures::Circle(72, Engine::Render::Rgba8::FromHex("#FFFFFF"),
                                              Engine::Render::Rgba8::FromHex("#B8BCCF"), 10.f),
        100.f, "TimerIcon");
    return sprite;
}

// A dark pill with a clock and the bold white time; it turns red in its warning. It stands
// centred under the top bar, between the coins and lives counters on either side.
std::shared_ptr<LevelTimerView> AddTimer(const std::shared_ptr<GameObject>& hud) {
    auto root =
        Place("LevelTimer", hud, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -TopBar}, {280.f, 120.f});
    auto pill = Place("Pill", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto face = Shape(pill, Hex("#1E1F4A"), 60.f);
    auto iconObject = Place("Icon", pill, {0.f, 0.5f}, {64.f, 0.f}, {72.f, 72.f});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetSprite(ClockIcon());
    icon->SetRaycastTarget(false);
    auto hand = Place("Hand", iconObject, {0.5f, 0.5f}, {0.f, 10.f}, {8.f, 28.f});
    Shape(hand, Hex("#1E1F4A"), 4.f);
    auto textObject = Place("TimeLeft", pill, {0.f, 0.f}, {1.f, 1.f}, {44.f, 0.f}, {-160.f, -16.f});
    auto text =
        TemplateParts::Text(textObject, 56, Engine::Render::FontStyle::Bold, Engine::Scene::Color::White());
    text->SetText("0:00");
    const std::vector<std::string> states{"Normal", "Warning"};
    auto container = pill->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({TemplateParts::Tint(pill, face, states, {"#1E1F4A", "#FF4D6D"})});
    container->Validate();
    container->SetState("Normal");
    auto animator = pill->AddComponent<Engine::Animation::Animator>(LevelViewAnimators::Timer());
    AddAnchor(root, "level_timer");
    // On the HUD, not on its root: a view that hides its own object would never run again.
    auto view = hud->AddComponent<LevelTimerView>();
    view->SetViews({text, container, animator, root});
    return view;
}

}  // namespace

// Over the HUD's views, letting every tap through: the modules features put in by event, the
// goal items' fly layer first of all.
void AddOverlay(const std::shared_ptr<GameObject>& hud) {
    auto object =
        Core::UI::TemplateShapes::Place("Overlay", hud, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto root = object->AddComponent<Core::UI::UIModuleRoot>();
    root->SetID(FlyUIAnimationsLayerInjection::Root);
    auto injector = object->AddComponent<Core::UI::UIModuleInjector>();
    injector->SetRoots({root});
    object->AddComponent<Core::UI::Overlay>()->SetInjector(injector);
}

LevelHudViews AddLevelHudViews(const std::shared_ptr<GameObject>& hud) {
    LevelHudViews views;
    views.timer = AddTimer(hud);
    views.goalsPanel = GoalViewTemplates::AddGoalsPanel(hud, Margin + TopBar + 140.f);
    if (auto fills = views.goalsPanel->ProgressGoalsList())
        AddAnchor(fills->GetGameObject(), "level_main_goal");
    if (auto others = views.goalsPanel->CommonGoalsList())
        AddAnchor(others->GetGameObject(), "tutorial_goals");
    AddOverlay(hud);
    return views;
}

void RegisterLevelHudTemplates() {
    GoalViewTemplates::Register();
    LevelNoticeTemplates::Register();
}

void BindLevelHudViews(Engine::Container::Container& container) {
    RegisterLevelHudTemplates();
    container.Bind<LevelStartNotices, ILevelNotices>().To<LevelStartNotices>().AsSingle();
}

}  // namespace Game::Quillon
