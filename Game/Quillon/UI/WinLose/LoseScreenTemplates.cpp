/*
 * Builds the lose window's object tree in code and registers the builder under the address that
 * LoseScreenModel opens. The builder works from the shared frame downwards: reason, goals, revive
 * offer, restart link and a place for other features' modules. Parts that change with the
 * situation are driven by named states: views are collected for a block, then closed into one
 * container with the full list of its states. The LoseScreen component is added last and receives
 * the finished pieces, so the choice of state is left to it.
 */
#include "Game/Quillon/UI/WinLose/LoseScreenTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/UI/SingleConsumablePackView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewCanvasGroup.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"
#include "Game/Quillon/UI/Hud/LevelScreenParts.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"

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
using Views = LevelScreenParts::Views;

using Parts = LevelScreenParts;
// These are function pointers, and a call through a pointer cannot use default arguments, so each
// call below passes the full list.
constexpr auto Caption = &Parts::Caption;
constexpr auto ShownIn = &Parts::ShownIn;
constexpr auto DeafIn = &Parts::DeafIn;
constexpr auto Finish = &Parts::Finish;

// Fixes the anchor at {0.5, 1}, so the two revive buttons are placed from the same point and
// differ only in y. At -90 and -250 with a height of 128 each, they keep 32 units between them.
Parts::Button MainButton(const std::shared_ptr<GameObject>& parent, const std::string& name, Vec2 position,
                         Vec2 size, const char* face, const char* edge) {
    return Parts::MainButton(parent, name, {0.5f, 1.f}, position, size, face, edge);
}

// Each name serves three times: as the caption's object name, as the end of its localization key
// and as the state that shows it. A name added here therefore needs a text under
// "core.loseScreen.reason.", and a reason left out has neither a caption nor a state.
std::vector<std::string> Reasons() {
    return {"Undefined", "Forced", "OutOfSpace", "NoRevive", "ForceRetry", "Retry", "LoseProgress"};
}

// Returns the root with its components wired but no data of a showing: the level, price and reason
// come later through the views handed to LoseScreen at the end.
std::shared_ptr<GameObject> BuildWindow() {
    auto frame = Parts::BuildFrame("LoseScreen", "core.loseScreen.level");
    const auto& root = frame.root;
    const auto& panel = frame.panel;
    const auto& backdrop = frame.backdrop;
    // On the level's background colour: the reason, what it meant for the goals, and the goals.
    auto reasonObject = Place("Reason", backdrop, {0.5f, 1.f}, {0.f, -40.f}, {780.f, 72.f});
    // Collects the views of one container. Everything that follows the reason must be added before
    // Finish receives this list.
    Views reasonViews;
    for (const auto& name : Reasons()) {
        // The captions of all reasons lie on the same spot with the same size, so they rely on the
        // state container to show one at a time.
        auto caption = Caption(reasonObject, name, "core.loseScreen.reason." + name, {0.5f, 0.5f}, {0.f, 0.f},
                               {780.f, 72.f}, 56, FontStyle::Bold, Color::White());
        caption->Target()->SetOutline(Hex("#1E1F4A"), 4.f);
        ShownIn(reasonObject, caption->GetGameObject(), {name}, reasonViews);
    }
    // The level's own end is a time-out with a goal still open: the line under the reason says
    // so, and the goals below show which.
    auto detail = Caption(backdrop, "ReasonDetail", "core.loseScreen.reason.Undefined.detail", {0.5f, 1.f},
                          {0.f, -102.f}, {780.f, 36.f}, 30, FontStyle::Bold, Color::White());
    detail->Target()->SetOutline(Hex("#1E1F4A"), 3.f);
    // The line hangs under the backdrop, not under the reason object, yet it follows the reason's
    // states: both appear together for "Undefined", and the other reasons have no second line.
    ShownIn(reasonObject, detail->GetGameObject(), {"Undefined"}, reasonViews);
    auto reason = Finish(reasonObject, Reasons(), reasonViews);
    // The level's goals, filled when the window is injected.
    auto goalsPanel = Place("GoalsPanel", backdrop, {0.5f, 0.f}, {0.f, 70.f}, {760.f, 180.f});
    auto goals = GoalViewTemplates::AddGoalsPanel(goalsPanel, 0.f);

    // The revive offer.
    auto reviveObject = Place("Revive", panel, {0.5f, 1.f}, {0.f, -720.f}, {820.f, 380.f});
    auto coins = MainButton(reviveObject, "ReviveCoins", {0.f, -90.f}, {620.f, 128.f}, "#3DC25B", "#2E9A47");
    auto coinsFace = coins.face->GetGameObject();
    // The caption on the left, the price (or "free") on the right, apart.
    auto reviveCaption = Caption(coinsFace, "Label", "core.loseScreen.revive", {0.f, 0.5f}, {180.f, 0.f},
                                 {280.f, 100.f}, 56, FontStyle::Bold, Color::White());
    // A long translation stays on one line and shrinks from 56 down to 30, which keeps it out of
    // the price's area.
    reviveCaption->Target()->SetWrap(false);
    reviveCaption->Target()->SetAutoSize(true, 30, 56);
    auto paidObject = Place("Price", coinsFace, {1.f, 0.5f}, {-140.f, 0.f}, {220.f, 96.f});
    Shape(paidObject, Hex("#2E9A47"), 48.f);
    // The price's item: a flat coin until the item's own picture has loaded over it; the
    // picture is the pack anchor that the spent coins fly from.
    auto coin = Place("Coin", paidObject, {0.f, 0.5f}, {48.f, 0.f}, {64.f, 64.f});
    Shape(coin, Hex("#FFC83D"), 32.f);
    auto iconObject = Place("Icon", paidObject, {0.f, 0.5f}, {48.f, 0.f}, {64.f, 64.f});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    // The picture lies on the button's face, so it must not catch the tap meant for the button.
    icon->SetRaycastTarget(false);
    // White with zero alpha: the image has no picture yet and would otherwise cover the coin with
    // a white square.
    icon->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    auto anchor = iconObject->AddComponent<Core::UI::Anchor>();
    auto priceObject = Place("Amount", paidObject, {0.5f, 0.5f}, {30.f, 0.f}, {140.f, 80.f});
    auto amount = TemplateParts::Text(priceObject, 56, FontStyle::Bold, Color::White());
    auto price = paidObject->AddComponent<Core::Items::UI::SingleConsumablePackView>();
    price->SetViews(icon, amount, anchor);
    price->SetPlaceholder(coin);
    // Takes the same anchor, offset and size as the price, so the two replace each other and must
    // not show together. The Paid and Free states below see to that.
    auto freeCaption = Caption(coinsFace, "Free", "core.loseScreen.free", {1.f, 0.5f}, {-140.f, 0.f},
                               {220.f, 96.f}, 56, FontStyle::Bold, Hex("#FFD23F"));
    // One word: it shrinks further rather than breaking.
    freeCaption->Target()->SetWrap(false);
    freeCaption->Target()->SetAutoSize(true, 30, 56);
    auto freeObject = freeCaption->GetGameObject();
    // The states belong to the whole coin button, while the objects they switch are children of
    // its face.
    Views paidViews;
    ShownIn(coins.object, paidObject, {"Paid"}, paidViews);
    ShownIn(coins.object, freeObject, {"Free"}, paidViews);
    auto paidRevive = Finish(coins.object, {"Paid", "Free"}, paidViews);

    auto ads = MainButton(reviveObject, "Ads", {0.f, -250.f}, {620.f, 128.f}, "#3D8BFF", "#2E6BC4");
    // Clear of the button's rounded ends.
    Caption(ads.face->GetGameObject(), "Label", "core.loseScreen.ads", {0.5f, 0.5f}, {0.f, 0.f},
            {540.f, 100.f}, 56, FontStyle::Bold, Color::White());
    // Fills the middle of the revive block, where the buttons stand otherwise. It shows only in
    // the state that hides both of them.
    auto none = Caption(reviveObject, "NoRevive", "core.loseScreen.noRevive", {0.5f, 0.5f}, {0.f, 0.f},
                        {780.f, 100.f}, 44, FontStyle::Regular, Hex("#6B6F8A"))
                    ->GetGameObject();
    // Ready: the ad revive is offered; NotReady: only the price; NotAvailable: neither.
    Views reviveViews{
        TemplateParts::Tint(reviveObject, ads.face, {"Ready", "NotReady"}, {"#3D8BFF", "#B8BCCF"}),
        TemplateParts::Tint(reviveObject, ads.edge, {"Ready", "NotReady"}, {"#2E6BC4", "#8E92A8"})};
    // In NotReady the ad button stays visible in grey but must not react, while the coin button
    // beside it keeps working. The tints above leave out NotAvailable because the button is hidden
    // then.
    DeafIn(reviveObject, ads.object, {"NotReady", "NotAvailable"}, reviveViews);
    ShownIn(reviveObject, coins.object, {"Ready", "NotReady"}, reviveViews);
    ShownIn(reviveObject, ads.object, {"Ready", "NotReady"}, reviveViews);
    ShownIn(reviveObject, none, {"NotAvailable"}, reviveViews);
    auto revive = Finish(reviveObject, {"NotReady", "Ready", "NotAvailable"}, reviveViews);

    // The restart link: a quiet text button.
    auto restartObject = Place("RestartLink", panel, {0.5f, 1.f}, {0.f, -1000.f}, {620.f, 100.f});
    // A clear shape is still a graphic that the button can use as its target, so the tap area is
    // the full 620 by 100 and not just the letters.
    auto restartHit = Shape(restartObject, Color::Clear(), 0.f, true);
    auto restart = restartObject->AddComponent<Engine::UI::Button>();
    restart->SetTargetGraphic(restartHit);
    Caption(restartObject, "Label", "core.loseScreen.restart", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 100.f}, 44,
            FontStyle::Bold, Hex("#3D8BFF"));

    // Other features' modules go below.
    auto modulesObject =
        Place(LoseScreenTemplates::ModulesRoot, panel, {0.5f, 0.f}, {0.f, 240.f}, {820.f, 300.f});
    auto modulesRoot = modulesObject->AddComponent<Core::UI::UIModuleRoot>();
    // The same constant names the object and identifies the root, so a module that asks for this
    // place has to use LoseScreenTemplates::ModulesRoot too.
    modulesRoot->SetID(LoseScreenTemplates::ModulesRoot);
    auto modules = root->AddComponent<Core::UI::UIModuleInjector>();
    modules->SetRoots({modulesRoot});

    // Brings the counter of the price's item forward while the window shows.
    auto widgets = root->AddComponent<Core::UI::WidgetController>();
    // Built switched off, so that creating the window does not yet move any counter. LoseScreen
    // gets it among its views.
    widgets->SetEnabled(false);

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(frame.content->GetRectTransform(), frame.veil, nullptr, frame.close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<LoseScreen>();
    window->SetGoalsPanelAnimation(GoalViewTemplates::AnimationOf(goals));
    // The pieces are matched by position, and several share a type: the three state containers
    // follow one another, as do the coin and ad buttons. Swapping two of them would still compile
    // and drive the wrong part of the window, so keep the order in step with the struct.
    window->SetViews({frame.level, frame.background, price, reason, revive, paidRevive, coins.object,
                      coins.button, ads.button, restart, modules, widgets, goalsPanel});
    return root;
}

}  // namespace

// Hands over the function, not a built window, so the tree is made when the registry calls the
// builder.
void LoseScreenTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(LoseScreenModel::Address, &BuildWindow);
}

}  // namespace Game::Quillon
