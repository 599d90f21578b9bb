/*
 * Builds the object trees of the chain link, the window and the home widget, and registers their
 * build functions by address. Each builder places the objects, collects the parts its component
 * needs in a Views struct, adds the component, hands it the struct and only then wires the clicks.
 * What is visible at a given moment is mostly decided by state containers: a builder lists the
 * states, and the component later switches between them. The list inside the window refers to the
 * link by address alone, so the link's template has to be registered before the window fills its
 * list.
 */
#include "Game/DailyReward/DailyRewardTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewActivity.h"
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
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertPlacementView.h"
#include "Game/DailyReward/DailyRewardChainItem.h"
#include "Game/DailyReward/DailyRewardWidget.h"
#include "Game/DailyReward/DailyRewardWindow.h"

namespace Game::DailyReward {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// The link's own size. The window derives the scroll area's width from it (760 + 20 = 780) and the
// separator's width too.
constexpr float ItemWidth = 760.f;
constexpr float ItemHeight = 180.f;
// Used both as the column's spacing and in the length of the line between links, so the two stay
// in step. With a height of 180 the line is 200 long and centred 100 below the link's middle,
// which takes it from one point's centre to the next one's.
constexpr float ItemSpacing = 20.f;

// Runs `f` on the target when the button is clicked. The button sits in the target's own object
// tree, so a strong pointer in the listener would let the two keep each other alive.
template <class T, class F>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<T>& target, F f) {
    std::weak_ptr<T> weak = target;
    button->OnClick().AddListener([weak, f] {
        // A locked pointer is not enough: a component can still be referenced after its object was
        // destroyed, so IsAlive is checked as well.
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) f(*strong);
    });
}

// Makes a bold, centred label and returns its text rather than the label, so that callers can
// write to it later.
std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const char* name,
                                          const char* key, Vec2 position, Vec2 size, int fontSize,
                                          Color color) {
    auto label = Core::UI::TemplateParts::Label(parent, name, {0.5f, 0.5f}, position, size, fontSize,
                                                Engine::Render::FontStyle::Bold, color);
    // A null key is for text that code sets itself, such as an amount or the "AD" glyph.
    if (key) label->SetKey(key);
    // A caption shrinks to stay on one line.
    if (auto text = label->Target()) text->SetWrap(false);
    return label->Target();
}

// A text that counts down, on its own object.
std::shared_ptr<Core::UI::Timer> Countdown(const std::shared_ptr<GameObject>& parent, Vec2 position,
                                           Vec2 size, int fontSize, Color color) {
    auto object = Place("Timer", parent, {0.5f, 0.5f}, position, size);
    Core::UI::TemplateParts::Text(object, fontSize, Engine::Render::FontStyle::Bold, color);
    // It finds the text beside it when it wakes: a target set here would hold its own object
    // alive while it starts hidden and never wakes.
    return object->AddComponent<Core::UI::Timer>();
}

// Shows `target` only in the given states of the container on `host`.
std::shared_ptr<Core::UI::StateView<>> ShownIn(const std::shared_ptr<GameObject>& host,
                                               const std::shared_ptr<GameObject>& target,
                                               std::vector<std::string> states) {
    // The view is added to the host and not to the target, because the target is the object being
    // switched off and on.
    auto view = host->AddComponent<Core::UI::StateViewActivity>();
    view->SetTarget(target);
    Core::UI::StateViewActivityData shown;
    shown.SetStates(std::move(states));
    shown.Active = true;
    view->Data().push_back(shown);
    return view;
}

// Puts a state container on the host and starts it in the first state of the list, so the order of
// `states` picks the initial look. The list must not be empty, since front() is read without a
// check.
std::shared_ptr<Core::UI::StateViewContainer> States(
    const std::shared_ptr<GameObject>& host, std::vector<std::string> states,
    const std::vector<std::shared_ptr<Core::UI::StateView<>>>& views) {
    auto container = host->AddComponent<Core::UI::StateViewContainer>();
    // Copied before the list is moved from; reading it afterwards would find a moved-from vector.
    const std::string first = states.front();
    container->SetStates(std::move(states));
    container->SetViews(views);
    // Set last, once the container has both its states and its views.
    container->SetState(first);
    return container;
}

// Builds a one-layer animator controller: triggers become parameters, and names in `states` become
// states with a clip of the same name. Controller({"lock", "open"}, {}) yields two triggers and
// the Idle state alone, while Controller({}, {"Appear"}) yields no trigger and the states Idle and
// Appear.
std::shared_ptr<Engine::Animation::AnimatorController> Controller(const std::vector<const char*>& triggers,
                                                                  const std::vector<const char*>& states) {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    for (const char* trigger : triggers)
        controller->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0.f});
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState idle;
    idle.name = "Idle";
    // Idle goes in first and without a clip, so a controller with no named states still has one
    // state to be in.
    layer.states.push_back(idle);
    for (const char* name : states) {
        AnimatorState state;
        state.name = name;
        state.clip = AnimationClip{name, 0.25f, false, {}};
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

// Builds one link of the chain: a point on the left with the line to the next link, and a card on
// the right with the item and its button. The list creates its elements from this template, and
// the window's column leaves their size alone, so the size given here is the size shown.
std::shared_ptr<GameObject> BuildChainItem() {
    auto root = Place("DailyRewardChainItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {ItemWidth, ItemHeight});
    DailyRewardChainItem::Views views;
    // The line down to the next link, drawn under the point.
    auto segment = Place("NextLineSegment", root, {0.f, 0.5f}, {70.f, -(ItemHeight + ItemSpacing) / 2.f},
                         {14.f, ItemHeight + ItemSpacing});
    segment->AddComponent<Core::UI::Layered>();
    auto line = Shape(segment, Hex("#C9CEE0"), 7.f);
    auto lineTint = Core::UI::TemplateParts::Tint(
        segment, line, {DailyRewardChainItem::DEFAULT_STATE, DailyRewardChainItem::ACTIVE_STATE},
        {"#C9CEE0", "#3DC25B"});
    // The line has a container of its own, apart from the link's collectState, so its colour can
    // change independently of the link's state.
    views.lineState = States(
        segment, {DailyRewardChainItem::DEFAULT_STATE, DailyRewardChainItem::ACTIVE_STATE}, {lineTint});
    views.nextLineSegment = segment;

    // Stretched over the link, then narrowed by 140 and shifted right by 70: of 760 units the card
    // covers 140 to 760. That leaves the left strip to the point, which covers 34 to 106.
    auto card = Place("Card", root, {0.f, 0.f}, {1.f, 1.f}, {70.f, 0.f}, {-140.f, 0.f});
    card->AddComponent<Core::UI::Layered>();
    auto cardFace = Shape(card, Hex("#E9ECF5"), 28.f);

    auto point = Place("Point", root, {0.f, 0.5f}, {70.f, 0.f}, {72.f, 72.f});
    point->AddComponent<Core::UI::Layered>();
    // The radius is half of the side, 36 of 72, which makes the square a disc. The check below
    // uses the same rule with 48 of 96.
    auto pointFace = Shape(point, Hex("#B8BCCF"), 36.f);
    views.pointAnimator =
        point->AddComponent<Engine::Animation::Animator>(Controller({"Activate", "Complete"}, {}));

    auto iconObject = Place("Icon", card, {0.f, 0.5f}, {120.f, 0.f}, {128.f, 128.f});
    views.icon = iconObject->AddComponent<Engine::UI::Image>();
    // The picture is decoration and should not catch pointer input.
    views.icon->SetRaycastTarget(false);
    // Clear until the item's picture has loaded.
    views.icon->SetColor(Color::Clear());
    // On the 620-wide card the count covers 203 to 333 and the buttons begin at 350, so widening
    // either one soon makes them meet.
    auto countObject = Place("Count", card, {0.f, 0.5f}, {268.f, 0.f}, {130.f, 90.f});
    views.count =
        Core::UI::TemplateParts::Text(countObject, 56, Engine::Render::FontStyle::Bold, Hex("#2A2A40"));

    // The collect button with the ad badge, the locked button and the check of a taken link
    // share the card's right end.
    auto collectObject = Place("Collect", card, {1.f, 0.5f}, {-140.f, 0.f}, {260.f, 120.f});
    auto collect = Core::UI::TemplateParts::AddEdgedButton(collectObject, "#3DC25B", "#2E9A47");
    // Moved 28 to the right of the centre to leave room for the ad badge, which takes 12 to 76
    // from the face's left edge.
    Caption(collect.face->GetGameObject(), "Caption", "dailyreward.watch", {28.f, 2.f}, {120.f, 90.f}, 40,
            Color::White());
    auto badge = Place("AdBadge", collect.face->GetGameObject(), {0.f, 0.5f}, {44.f, 0.f}, {64.f, 64.f});
    // A badge set into the button's left end.
    badge->AddComponent<Core::UI::Layered>();
    Shape(badge, Hex("#FFFFFF"), 14.f);
    Caption(badge, "Glyph", nullptr, {0.f, 0.f}, {52.f, 52.f}, 26, Hex("#2E9A47"))->SetText("AD");
    views.placementView = collectObject->AddComponent<Game::Advert::AdvertPlacementView>();
    // This animator has a named state and no trigger, so it cannot be started by firing a
    // parameter as the others here can.
    views.adAnimator = badge->AddComponent<Engine::Animation::Animator>(Controller({}, {"Appear"}));
    views.collectButton = collect.button;

    auto lockedObject = Place("Locked", card, {1.f, 0.5f}, {-140.f, 0.f}, {260.f, 120.f});
    auto locked = Core::UI::TemplateParts::AddEdgedButton(lockedObject, "#B8BCCF", "#6B6F8A");
    auto lockObject = Place("Lock", locked.face->GetGameObject(), {0.5f, 0.5f}, {0.f, -6.f}, {60.f, 48.f});
    Shape(lockObject, Hex("#6B6F8A"), 10.f);
    // The shackle is a disc of 36 centred 12 above the lock body's top edge, so its lowest 6 units
    // dip into the body and the two read as one shape.
    Shape(Place("Shackle", lockObject, {0.5f, 1.f}, {0.f, 12.f}, {36.f, 36.f}), Hex("#6B6F8A"), 18.f);
    views.lockAnimator =
        lockObject->AddComponent<Engine::Animation::Animator>(Controller({"lock", "open"}, {}));
    views.lockedButtonAnimator =
        lockedObject->AddComponent<Engine::Animation::Animator>(Controller({"Pressed", "Released"}, {}));
    views.lockedButton = locked.button;

    auto check = Place("Check", card, {1.f, 0.5f}, {-140.f, 0.f}, {96.f, 96.f});
    Shape(check, Hex("#3DC25B"), 48.f);
    Caption(check, "Glyph", nullptr, {0.f, 0.f}, {96.f, 96.f}, 56, Color::White())->SetText("V");

    // Colours pair with states by position, so a state added to one list needs a colour in the
    // other. The point and the card both use the three states of collectState.
    auto pointTint =
        Core::UI::TemplateParts::Tint(point, pointFace,
                                      {DailyRewardChainItem::LOCKED_STATE, DailyRewardChainItem::ACTIVE_STATE,
                                       DailyRewardChainItem::COMPLETED_STATE},
                                      {"#B8BCCF", "#FFC83D", "#3DC25B"});
    auto cardTint =
        Core::UI::TemplateParts::Tint(card, cardFace,
                                      {DailyRewardChainItem::LOCKED_STATE, DailyRewardChainItem::ACTIVE_STATE,
                                       DailyRewardChainItem::COMPLETED_STATE},
                                      {"#E9ECF5", "#FFF4D6", "#DDF6E3"});
    // Switches the two tints and the check, starting from locked. The collect and locked buttons
    // lie in the same place but are not among these views, so a change of state here does not by
    // itself hide either of them.
    views.collectState =
        States(root,
               {DailyRewardChainItem::LOCKED_STATE, DailyRewardChainItem::ACTIVE_STATE,
                DailyRewardChainItem::COMPLETED_STATE},
               {pointTint, cardTint, ShownIn(root, check, {DailyRewardChainItem::COMPLETED_STATE})});
    views.completedSound = Core::Interface::Audio::AudioReference(DailyRewardTemplates::CompletedSound);

    // Added after the whole tree is built, because SetViews needs the filled struct and the click
    // handlers need the item.
    auto item = root->AddComponent<DailyRewardChainItem>();
    item->SetViews(views);
    OnClick(collect.button, item, [](DailyRewardChainItem& i) { i.OnCollectClick(); });
    OnClick(locked.button, item, [](DailyRewardChainItem& i) { i.OnLockedClick(); });
    return root;
}

// Builds the full-screen window: a veil, and over it a 900 by 1500 block with the title, the free
// gift and the chain. The texts, pictures and links that depend on the player's data are filled in
// by DailyRewardWindow when it is shown.
std::shared_ptr<GameObject> BuildWindow() {
    auto root = Place("DailyRewardWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Created before the content, so it comes first among the root's children and lies behind the
    // block.
    auto veil = Core::UI::TemplateParts::FadingVeil(root, Hex("#10113ACC"));
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 1500.f});
    auto panel = Core::UI::TemplateParts::Panel(content);
    auto band = Core::UI::TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    Caption(band, "Title", "dailyreward.title", {0.f, 0.f}, {620.f, 120.f}, 72, Color::White());
    auto close = Core::UI::TemplateParts::CloseCross(band);
    DailyRewardWindow::Views views;

    // The free gift: its picture and amount, and either the collect button or the countdown.
    auto gift = Place("FreeGift", panel, {0.5f, 1.f}, {0.f, -380.f}, {800.f, 360.f});
    Shape(gift, Hex("#F3F4FA"), 28.f);
    Caption(gift, "Header", "dailyreward.free", {0.f, 130.f}, {700.f, 70.f}, 44, Hex("#2A2A40"));
    auto giftIcon = Place("Icon", gift, {0.5f, 0.5f}, {-220.f, -30.f}, {180.f, 180.f});
    views.freeGiftIcon = giftIcon->AddComponent<Engine::UI::Image>();
    views.freeGiftIcon->SetRaycastTarget(false);
    // Transparent until DailyRewardWindow::ShowInitiation has a sprite and turns the image white.
    // If no picture loads, it stays transparent instead of showing a blank square.
    views.freeGiftIcon->SetColor(Color::Clear());
    views.freeGiftCount = Caption(gift, "Count", nullptr, {-40.f, -30.f}, {180.f, 90.f}, 56, Hex("#2A2A40"));
    auto collectObject = Place("Collect", gift, {0.5f, 0.5f}, {200.f, -30.f}, {300.f, 128.f});
    auto collect = Core::UI::TemplateParts::AddEdgedButton(collectObject, "#3DC25B", "#2E9A47");
    Caption(collect.face->GetGameObject(), "Caption", "dailyreward.collect", {0.f, 2.f}, {240.f, 100.f}, 48,
            Color::White());
    views.freeGiftButton = collect.button;
    // Placed at the same point as the collect button, {200, -30}. The state container below shows
    // one of the two, so they do not overlap on screen.
    views.freeGiftTimer = Countdown(gift, {200.f, -30.f}, {300.f, 100.f}, 52, Hex("#6B6F8A"));
    // NO_TIMER is first, so the gift starts with its button until UpdateFreeGiftTimer checks the
    // cooldown.
    views.freeGiftState =
        States(gift, {DailyRewardWindow::NO_TIMER, DailyRewardWindow::HAS_TIMER},
               {ShownIn(gift, collectObject, {DailyRewardWindow::NO_TIMER}),
                ShownIn(gift, views.freeGiftTimer->GetGameObject(), {DailyRewardWindow::HAS_TIMER})});

    // The chain: its header with the countdown once a link is taken, then the links.
    auto chain = Place("Chain", panel, {0.5f, 0.f}, {0.f, 480.f}, {800.f, 880.f});
    Caption(chain, "Header", "dailyreward.chain", {0.f, 400.f}, {700.f, 70.f}, 44, Hex("#2A2A40"));
    views.chainRewardsTimer = Countdown(chain, {0.f, 340.f}, {500.f, 60.f}, 40, Hex("#6B6F8A"));
    // Uses the same state names as the gift but is a separate container. Only the countdown
    // depends on it, so in NO_TIMER the header stands alone.
    views.chainRewardsState =
        States(chain, {DailyRewardWindow::NO_TIMER, DailyRewardWindow::HAS_TIMER},
               {ShownIn(chain, views.chainRewardsTimer->GetGameObject(), {DailyRewardWindow::HAS_TIMER})});
    // The area is 700 high. Three links need 3 * 180 + 2 * 20 = 580 and fit, while four need 780
    // and do not; keep this in mind when changing the window's minElementsForScroll.
    auto rectObject = Place("Scroll", chain, {0.5f, 0.f}, {0.f, 370.f}, {ItemWidth + 20.f, 700.f});
    auto viewport = Place("Viewport", rectObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Pinned to the viewport's top edge with its pivot there, so the list grows downwards. Keep
    // other objects out of it: DailyRewardWindow::ShowCompletion uses a link's index in the chain
    // as its child index here.
    auto list = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto column = list->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(ItemSpacing);
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    // The column only positions the links. With size control and expansion off, they keep the
    // width and height of their own template.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // The height starts at 0 and follows the links: five of them give 5 * 180 + 4 * 20 = 980. The
    // scroll range depends on it.
    list->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    views.chainRewards = list->AddComponent<Core::UI::ListView>();
    views.chainRewards->SetElement(Core::Common::TemplateReference(DailyRewardTemplates::ChainItemAddress));
    views.scrollRect = rectObject->AddComponent<Engine::UI::ScrollRect>();
    views.scrollRect->SetViewport(viewport->GetRectTransform());
    views.scrollRect->SetContent(list->GetRectTransform());
    views.scrollRect->SetHorizontal(false);
    views.scrollRect->SetVertical(true);
    auto separator = Place("BottomSeparator", chain, {0.5f, 0.f}, {0.f, 0.f}, {ItemWidth, 6.f});
    Shape(separator, Hex("#C9CEE0"), 3.f);
    // Handed over because the window shows this line only when the chain is long enough to scroll.
    views.scrollBottomSeparator = separator;

    // The close button goes to the container and gets no listener here, unlike the collect button
    // below.
    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    auto window = root->AddComponent<DailyRewardWindow>();
    window->SetViews(views);
    OnClick(collect.button, window, [](DailyRewardWindow& w) { w.OnFreeGiftClick(); });
    return root;
}

// A gift box: red with a yellow ribbon, the badge on its corner, the countdown under it.
std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("DailyRewardWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 160.f});
    auto back = Shape(root, Hex("#FFFFFFF5"), 80.f, true);
    // The box reaches from -46 to 34 around the root's centre and the lid from 24 to 52, so the
    // lid covers the box's top 10 units. It is also 8 wider on each side.
    auto box = Place("Box", root, {0.5f, 0.5f}, {0.f, -6.f}, {96.f, 80.f});
    Shape(box, Hex("#FF5C5C"), 12.f);
    Shape(Place("Ribbon", box, {0.5f, 0.5f}, {0.f, 0.f}, {20.f, 80.f}), Hex("#FFD23F"), 4.f);
    auto lid = Place("Lid", root, {0.5f, 0.5f}, {0.f, 38.f}, {112.f, 28.f});
    // The lid sits over the box's top.
    lid->AddComponent<Core::UI::Layered>();
    Shape(lid, Hex("#E04848"), 8.f);
    Shape(Place("Ribbon", lid, {0.5f, 0.5f}, {0.f, 0.f}, {20.f, 28.f}), Hex("#FFD23F"), 4.f);
    DailyRewardWidget::Views views;
    auto dot = Place("Badge", root, {1.f, 1.f}, {-16.f, -16.f}, {60.f, 60.f});
    dot->AddComponent<Core::UI::Layered>();
    Shape(dot, Hex("#FF4D6D"), 30.f);
    views.notificationsAmount = Caption(dot, "Amount", nullptr, {0.f, 0.f}, {60.f, 60.f}, 36, Color::White());
    // The badge is not part of the state container below. UpdateWidget switches it directly,
    // together with the amount.
    views.notificator = dot;
    auto timerBack = Place("TimerBack", root, {0.5f, 0.f}, {0.f, -10.f}, {200.f, 56.f});
    timerBack->AddComponent<Core::UI::Layered>();
    Shape(timerBack, Hex("#1E1F4ACC"), 28.f);
    views.timer = Countdown(timerBack, {0.f, 0.f}, {190.f, 50.f}, 34, Color::White());
    // Starts in the free state, so the countdown and its backing are hidden until UpdateWidget
    // finds nothing to take.
    views.stateViewContainer = States(root, {DailyRewardWidget::STATE_FREE, DailyRewardWidget::STATE_TIMER},
                                      {ShownIn(root, timerBack, {DailyRewardWidget::STATE_TIMER})});
    // The button is on the root and uses the round back as its target graphic, so the gift box
    // drawn on top needs no button of its own.
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(back);
    auto widget = root->AddComponent<DailyRewardWidget>();
    widget->SetViews(views);
    OnClick(button, widget, [](DailyRewardWidget& w) { w.OnClick(); });
    return root;
}

}  // namespace

// Must run before anything is created from these addresses. The registry stores the functions, so
// no object is built at this point.
void DailyRewardTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(ChainItemAddress, &BuildChainItem);
    registry.Register(DailyRewardWindowModel::Address, &BuildWindow);
    registry.Register(WidgetAddress, &BuildWidget);
}

// Mirrors Register: an address added there has to be removed here too.
void DailyRewardTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(ChainItemAddress);
    registry.Unregister(DailyRewardWindowModel::Address);
    registry.Unregister(WidgetAddress);
}

}  // namespace Game::DailyReward
