/*
 * Builds the lose screen's window as a tree of objects and registers the builder under
 * LoseScreenModel's address. The helpers at the top make captions, buttons and state views. Views
 * that change together are gathered in a list and handed to one container, which then switches
 * them by a state name; the background, the reason, the revive offer and its price each have their
 * own. LoseScreen is added once the tree stands and receives the handles it works with.
 */
#include "Game/Quillon/LoseScreenTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/ClickHandler.h"
#include "Core/UI/StateViewActivity.h"
#include "Core/UI/StateViewCanvasGroup.h"
#include "Core/UI/StateViewContainer.h"
#include "Core/UI/StateViewGraphicColor.h"
#include "Core/UI/TemplateParts.h"
#include "Core/UI/TemplateShapes.h"
#include "Core/UI/UIContainer.h"
#include "Core/UI/UIModuleInjector.h"
#include "Core/UI/UIModuleRoot.h"
#include "Core/UI/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/GoalViewTemplates.h"
#include "Game/Quillon/LoseScreen.h"
#include "Game/Quillon/LoseScreenModel.h"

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
using Views = std::vector<std::shared_ptr<Core::UI::StateView<>>>;

// The sections' offsets and sizes further down are plain numbers that do not follow these two, so
// a new panel size means checking each section as well.
constexpr float PanelWidth = 920.f;
constexpr float PanelHeight = 1500.f;

// A localised text whose module sits on a holder above the text's own object: a caption that
// starts hidden never wakes, and a module holding a text of its very object would then keep
// that object alive.
std::shared_ptr<Core::Localization::LocalizationModule> Caption(const std::shared_ptr<GameObject>& parent,
                                                                const std::string& name,
                                                                const std::string& key, Vec2 anchor,
                                                                Vec2 position, Vec2 size, int fontSize,
                                                                FontStyle style, Color color) {
    auto holder = Place(name, parent, anchor, position, size);
    // Anchors from 0 to 1 with no extra size stretch the text over the whole holder.
    auto textObject = Place("Text", holder, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto label = holder->AddComponent<Core::Localization::LocalizationModule>();
    label->SetTarget(TemplateParts::Text(textObject, fontSize, style, color));
    label->SetKey(key);
    // The module's object is the holder, so a caller that hides GetGameObject() of the result
    // hides the text along with it.
    return label;
}

// Shows the target exactly in the given states.
void ShownIn(const std::shared_ptr<GameObject>& owner, const std::shared_ptr<GameObject>& target,
             const std::vector<std::string>& states, Views& views) {
    // The view lives on the owner, apart from the target that it switches on and off.
    auto view = owner->AddComponent<Core::UI::StateViewActivity>();
    view->SetTarget(target);
    Core::UI::StateViewActivityData shown;
    shown.SetStates(states);
    shown.Active = true;
    view->Data().push_back(shown);
    // Serves the states that are not listed. Active is left as the struct has it, which is what
    // limits the target to the given states.
    view->SetDefault(Core::UI::StateViewActivityData{});
    views.push_back(view);
}

// Takes no taps in the given states.
void DeafIn(const std::shared_ptr<GameObject>& owner, const std::shared_ptr<GameObject>& target,
            const std::vector<std::string>& states, Views& views) {
    // A group that the target already has is reused, so the target does not get a second one.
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

// Puts the gathered views under one container on the owner and opens it in the first state. The
// list of states must not be empty, and its order matters: {"Paid", "Free"} starts as Paid.
std::shared_ptr<StateViewContainer> Finish(const std::shared_ptr<GameObject>& owner,
                                           std::vector<std::string> states, const Views& views) {
    auto container = owner->AddComponent<StateViewContainer>();
    // Copied before the move below, which takes the names out of the vector.
    const std::string first = states.front();
    container->SetStates(std::move(states));
    container->SetViews(views);
    container->SetState(first);
    return container;
}

// The handles of a button made by MainButton: the object is shown, hidden or locked as a whole,
// the face carries the labels, and face and edge can be tinted apart. The engine's own button
// class is written with its namespace here to keep the two distinct.
struct Button {
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Engine::UI::Button> button;
    std::shared_ptr<Engine::UI::Image> face;
    std::shared_ptr<Engine::UI::Image> edge;
};

// Anchors the button to the middle of the parent's top edge, so y runs negative downwards. The two
// revive buttons at -90 and -250 are 160 apart, which at a height of 128 leaves a gap of 32.
Button MainButton(const std::shared_ptr<GameObject>& parent, const std::string& name, Vec2 position,
                  Vec2 size, const char* face, const char* edge) {
    Button parts;
    parts.object = Place(name, parent, {0.5f, 1.f}, position, size);
    // The result lists the edge before the face, while the colours are passed face first.
    auto [edgeImage, faceImage, button] = TemplateParts::AddEdgedButton(parts.object, face, edge);
    parts.button = button;
    parts.face = faceImage;
    parts.edge = edgeImage;
    return parts;
}

// State names of the reason text, each also the end of its localisation key: OutOfSpace reads
// core.loseScreen.reason.OutOfSpace. A new reason needs its name here and a text under that key.
// Undefined is first and so is the state the text opens in.
std::vector<std::string> Reasons() {
    return {"Undefined", "Forced", "OutOfSpace", "NoRevive", "ForceRetry", "Retry", "LoseProgress"};
}

// Works from the outside in: veil and panel, title, reason with goals, revive offer, restart link,
// then the place for modules. The root gets no parent here and is returned to the caller.
std::shared_ptr<GameObject> BuildWindow() {
    auto root = Place("LoseScreen", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));

    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, PanelHeight});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 180.f);
    auto titleObject = Place("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 130.f});
    auto title = TemplateParts::Text(titleObject, 72, FontStyle::Bold, Color::White());
    title->SetOutline(Hex("#1E1F4A"), 4.f);
    // No state switches the title off, so its module can share the text's object instead of
    // needing a holder as in Caption.
    auto level = titleObject->AddComponent<Core::Localization::LocalizationModule>();
    level->SetTarget(title);
    level->SetKey("core.loseScreen.level");
    auto close = TemplateParts::CloseCross(band);

    // The level's background colour behind the reason and the goals.
    auto backdrop = Place("Background", panel, {0.5f, 1.f}, {0.f, -340.f}, {820.f, 280.f});
    auto backdropImage = Shape(backdrop, Hex("#4DA8FF"), 28.f);
    // Names and colours pair up by position, Blue with #4DA8FF and so on. The same names must be
    // given to Finish below, or a colour could not be chosen.
    Views backgroundViews{TemplateParts::Tint(backdrop, backdropImage, {"Blue", "Yellow", "Green", "Violet"},
                                              {"#4DA8FF", "#FFD23F", "#7ED957", "#B57BFF"})};
    auto background = Finish(backdrop, {"Blue", "Yellow", "Green", "Violet"}, backgroundViews);
    auto reasonObject = Place("Reason", backdrop, {0.5f, 1.f}, {0.f, -50.f}, {780.f, 80.f});
    Views reasonViews;
    // The captions all lie on the same spot, and the state decides which one is seen.
    for (const auto& name : Reasons()) {
        auto caption = Caption(reasonObject, name, "core.loseScreen.reason." + name, {0.5f, 0.5f}, {0.f, 0.f},
                               {780.f, 80.f}, 56, FontStyle::Bold, Color::White());
        caption->Target()->SetOutline(Hex("#1E1F4A"), 4.f);
        ShownIn(reasonObject, caption->GetGameObject(), {name}, reasonViews);
    }
    auto reason = Finish(reasonObject, Reasons(), reasonViews);
    // The level's goals, filled when the window is injected.
    auto goalsPanel = Place("GoalsPanel", backdrop, {0.5f, 0.f}, {0.f, 100.f}, {760.f, 180.f});
    auto goals = GoalViewTemplates::AddGoalsPanel(goalsPanel, 0.f);

    // The revive offer.
    auto reviveObject = Place("Revive", panel, {0.5f, 1.f}, {0.f, -720.f}, {820.f, 380.f});
    auto coins = MainButton(reviveObject, "ReviveCoins", {0.f, -90.f}, {620.f, 128.f}, "#3DC25B", "#2E9A47");
    auto coinsFace = coins.face->GetGameObject();
    Caption(coinsFace, "Label", "core.loseScreen.revive", {0.f, 0.5f}, {200.f, 0.f}, {360.f, 100.f}, 56,
            FontStyle::Bold, Color::White());
    auto paidObject = Place("Price", coinsFace, {1.f, 0.5f}, {-130.f, 0.f}, {220.f, 96.f});
    Shape(paidObject, Hex("#2E9A47"), 48.f);
    auto coin = Place("Coin", paidObject, {0.f, 0.5f}, {48.f, 0.f}, {64.f, 64.f});
    Shape(coin, Hex("#FFC83D"), 32.f);
    auto priceObject = Place("Amount", paidObject, {0.5f, 0.5f}, {30.f, 0.f}, {140.f, 80.f});
    auto price = TemplateParts::Text(priceObject, 56, FontStyle::Bold, Color::White());
    // Has the anchor, offset and size of the price plate, because the Free state shows it in the
    // plate's place.
    auto freeObject = Caption(coinsFace, "Free", "core.loseScreen.free", {1.f, 0.5f}, {-130.f, 0.f},
                              {220.f, 96.f}, 56, FontStyle::Bold, Hex("#FFD23F"))
                          ->GetGameObject();
    Views paidViews;
    ShownIn(coins.object, paidObject, {"Paid"}, paidViews);
    ShownIn(coins.object, freeObject, {"Free"}, paidViews);
    // This container sits on the coin button and the revive one on its parent, so the choice
    // between price and free is made apart from whether the ad is ready.
    auto paidRevive = Finish(coins.object, {"Paid", "Free"}, paidViews);

    auto ads = MainButton(reviveObject, "Ads", {0.f, -250.f}, {620.f, 128.f}, "#3D8BFF", "#2E6BC4");
    Caption(ads.face->GetGameObject(), "Label", "core.loseScreen.ads", {0.5f, 0.5f}, {0.f, 0.f},
            {580.f, 100.f}, 56, FontStyle::Bold, Color::White());
    auto none = Caption(reviveObject, "NoRevive", "core.loseScreen.noRevive", {0.5f, 0.5f}, {0.f, 0.f},
                        {780.f, 100.f}, 44, FontStyle::Regular, Hex("#6B6F8A"))
                    ->GetGameObject();
    // Ready: the ad revive is offered; NotReady: only the price; NotAvailable: neither.
    Views reviveViews{
        TemplateParts::Tint(reviveObject, ads.face, {"Ready", "NotReady"}, {"#3D8BFF", "#B8BCCF"}),
        TemplateParts::Tint(reviveObject, ads.edge, {"Ready", "NotReady"}, {"#2E6BC4", "#8E92A8"})};
    // In NotReady the ad button stays visible but grey and locked. Only NotAvailable takes both
    // buttons away and shows the NoRevive text instead.
    DeafIn(reviveObject, ads.object, {"NotReady", "NotAvailable"}, reviveViews);
    ShownIn(reviveObject, coins.object, {"Ready", "NotReady"}, reviveViews);
    ShownIn(reviveObject, ads.object, {"Ready", "NotReady"}, reviveViews);
    ShownIn(reviveObject, none, {"NotAvailable"}, reviveViews);
    // NotReady comes first, so the ad button stays locked until another state is set.
    auto revive = Finish(reviveObject, {"NotReady", "Ready", "NotAvailable"}, reviveViews);

    // The restart link: a quiet text button.
    auto restartObject = Place("RestartLink", panel, {0.5f, 1.f}, {0.f, -1000.f}, {620.f, 100.f});
    // A clear shape over the full 620 by 100 is the button's target graphic, giving the link an
    // area without a visible plate.
    auto restartHit = Shape(restartObject, Color::Clear(), 0.f, true);
    auto restart = restartObject->AddComponent<Engine::UI::Button>();
    restart->SetTargetGraphic(restartHit);
    Caption(restartObject, "Label", "core.loseScreen.restart", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 100.f}, 44,
            FontStyle::Bold, Hex("#3D8BFF"));

    // Other features' modules go below.
    auto modulesObject =
        Place(LoseScreenTemplates::ModulesRoot, panel, {0.5f, 0.f}, {0.f, 240.f}, {820.f, 300.f});
    auto modulesRoot = modulesObject->AddComponent<Core::UI::UIModuleRoot>();
    // One constant names both the object and the root's id, so the two stay equal if it changes.
    modulesRoot->SetID(LoseScreenTemplates::ModulesRoot);
    auto modules = root->AddComponent<Core::UI::UIModuleInjector>();
    modules->SetRoots({modulesRoot});

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<LoseScreen>();
    window->SetGoalsPanelAnimation(GoalViewTemplates::AnimationOf(goals));
    // Filled by position, so the order has to follow the fields of the struct that SetViews takes;
    // the nullptr holds the place of one this window does not supply.
    window->SetViews({level, background, price, reason, revive, paidRevive, coins.object, coins.button,
                      ads.button, restart, modules, nullptr, goalsPanel});
    return root;
}

}  // namespace

// Hands over the builder, not a finished window. It has to run before the window is requested by
// this address.
void LoseScreenTemplates::Register() {
    Engine::Scene::TemplateRegistry::Instance().Register(LoseScreenModel::Address, &BuildWindow);
}

}  // namespace Game::Quillon
