/*
 * Builds the object tree of the goals popup in code and registers the builder under the model's
 * address. BuildPopup lays out the veil and a centred panel with title, difficulty badge, goal
 * list, time pill and intro line, then hands the parts that vary by level to a GoalsPopupWindow on
 * the root. The texts and states set here are starting values only: the window's ShowInitiation
 * fills in the real ones when the popup shows.
 */
#include "Game/Quillon/UI/Notices/GoalsPopupTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/UI/Notices/GoalsPopupModel.h"
#include "Game/Quillon/UI/Notices/GoalsPopupWindow.h"
#include "Game/Quillon/UI/Notices/LevelIntros.h"

namespace Game::Quillon {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::FontStyle;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// These names are the badge's states, the tails of its localization keys and the strings
// DifficultyName in GoalsPopupWindow.cpp returns, so a rename has to reach all three. The tint
// below lists one colour per name in this same order.
const std::vector<std::string>& Difficulties() {
    static const std::vector<std::string> names{"Normal", "Hard", "SuperHard", "Bonus"};
    return names;
}

std::shared_ptr<GameObject> BuildPopup(const Core::Common::TemplateReference& fillItem,
                                       const Core::Common::TemplateReference& item) {
    // With two anchors, {0, 0} to {1, 1} and no size, an object stretches over its parent; the
    // shorter form of Place takes one anchor point, an offset and a fixed size.
    auto root = Place("GoalsPopup", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113A99"));

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 900.f});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 180.f);
    auto titleObject = Place("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 130.f});
    auto title = TemplateParts::Text(titleObject, 72, FontStyle::Bold, Color::White());
    title->SetOutline(Hex("#1E1F4A"), 4.f);
    // The module owns what the label says. Its key takes the level number as a parameter, which
    // ShowInitiation supplies through UpdateParameters.
    auto level = titleObject->AddComponent<Core::Localization::LocalizationModule>();
    level->SetTarget(title);
    level->SetKey("core.goalsPopup.level");
    auto close = TemplateParts::CloseCross(band);

    // The difficulty: a coloured badge with its name, none for a normal level.
    auto badge = Place("Difficulty", panel, {0.5f, 1.f}, {0.f, -250.f}, {420.f, 84.f});
    auto badgeFace = Place("Face", badge, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto badgeImage = Shape(badgeFace, Hex("#FF4D6D"), 42.f);
    // Collects the views that the badge's state container drives: the tint, one caption per name
    // and the face, six in all.
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views{
        TemplateParts::Tint(badge, badgeImage, Difficulties(), {"#3DC25B", "#FF4D6D", "#B57BFF", "#FFC83D"})};
    for (const auto& name : Difficulties()) {
        // The module on a holder: a caption that starts hidden never wakes to let go of its text.
        auto holder = Place(name, badgeFace, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 70.f});
        auto textObject = Place("Text", holder, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
        auto caption = holder->AddComponent<Core::Localization::LocalizationModule>();
        caption->SetTarget(TemplateParts::Text(textObject, 44, FontStyle::Bold, Color::White()));
        caption->SetKey("core.difficulty." + name);
        // Shows this caption in its own state and falls back to the default data, which leaves it
        // inactive, in the others. The component sits on the badge, so hiding a caption or the
        // face does not switch off the view that has to show it again.
        auto shown = badge->AddComponent<Core::UI::StateViewActivity>();
        shown->SetTarget(caption->GetGameObject());
        Core::UI::StateViewActivityData data;
        data.SetStates({name});
        data.Active = true;
        shown->Data().push_back(data);
        shown->SetDefault(Core::UI::StateViewActivityData{});
        views.push_back(shown);
    }
    // The reverse of the captions: "Normal" is the listed state and keeps Active unset, while the
    // default is active. So "Hard" shows the face with its own caption, and "Normal" hides the
    // face together with the "Normal" caption that lies under it.
    auto face = badge->AddComponent<Core::UI::StateViewActivity>();
    face->SetTarget(badgeFace);
    Core::UI::StateViewActivityData plain;
    plain.SetStates({"Normal"});
    face->Data().push_back(plain);
    Core::UI::StateViewActivityData marked;
    marked.Active = true;
    face->SetDefault(marked);
    views.push_back(face);
    auto difficulty = badge->AddComponent<Core::UI::StateViewContainer>();
    // The container gets its states and views before the first SetState, so that the starting
    // state reaches the views.
    difficulty->SetStates(Difficulties());
    difficulty->SetViews(views);
    difficulty->SetState("Normal");

    // One row a goal, in words, between the badge and the time limit.
    auto goalsObject = Place("Goals", panel, {0.5f, 1.f}, {0.f, -500.f}, {800.f, 380.f});
    // Control and forced expansion are off, so the goal items keep the size of their own template.
    // Four rows of 80 would take 4 * 80 + 3 * 16 = 368 of the 380 units.
    auto rows = goalsObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    rows->SetSpacing(16.f);
    rows->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    rows->SetChildControlWidth(false);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    auto goals = goalsObject->AddComponent<Core::UI::ListView>();

    // The time limit: a clock pill.
    auto timerBlock = Place("TimerBlock", panel, {0.5f, 0.f}, {0.f, 130.f}, {360.f, 110.f});
    // The radius is half the height, 55 of 110, which rounds the ends fully; the same rule turns
    // the 64 by 64 clock with radius 32 into a circle.
    Shape(timerBlock, Hex("#1E1F4A"), 55.f);
    auto clock = Place("Clock", timerBlock, {0.f, 0.5f}, {60.f, 0.f}, {64.f, 64.f});
    Shape(clock, Hex("#FFD23F"), 32.f);
    auto timerObject = Place("Time", timerBlock, {0.5f, 0.5f}, {36.f, 0.f}, {240.f, 90.f});
    auto timer = TemplateParts::Text(timerObject, 56, FontStyle::Bold, Color::White());

    // What the level brings new, between the goals and the clock.
    auto introObject = Place("Intro", panel, {0.5f, 0.f}, {0.f, 245.f}, {800.f, 100.f});
    auto introLabel = Place("Text", introObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto intro = introObject->AddComponent<Core::Localization::LocalizationModule>();
    intro->SetTarget(TemplateParts::Text(introLabel, 34, FontStyle::Regular, Hex("#2A2A40")));
    // Hidden until ShowInitiation finds a line for the level, so a level without one shows no
    // blank text.
    introObject->SetActive(false);

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<GoalsPopupWindow>();
    // Filled by position in the order of GoalsPopupWindow::Views. `level` and `intro` have the
    // same type, so swapping those two would still compile and put the texts in each other's
    // place.
    window->SetViews({difficulty, goals, level, timer, timerBlock, intro});
    window->SetIntros(LevelIntros::FromAsset());
    // Both references have the same type too: the fill goal's template comes first.
    window->SetGoalItemTemplates(fillItem, item);
    return root;
}

}  // namespace

void GoalsPopupTemplates::Register(Core::Common::TemplateReference fillItem,
                                   Core::Common::TemplateReference item) {
    // The closure owns both references, so they outlive this call, and a later build can use them
    // again because BuildPopup only reads them.
    Engine::Scene::TemplateRegistry::Instance().Register(
        GoalsPopupModel::Address,
        [fillItem = std::move(fillItem), item = std::move(item)] { return BuildPopup(fillItem, item); });
}

}  // namespace Game::Quillon
