/*
 * Assembles counter pills in code: each public builder places a pill, adds its kind of widget and
 * hands both to Build, which creates the shared parts and binds them to the widget. The builders
 * then add what is special to their kind, such as a tap on the whole pill or a countdown with an
 * infinity sign. State flows from the widget through the animator's parameters to ItemCounterLook.
 * Positions are measured from the pill's centre, so x runs from -170 to 170 and y from -52 to 52.
 */
#include "Core/Items/UI/ItemCounters.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Items/UI/ItemCounterLook.h"
#include "Core/Items/UI/ItemView.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/ItemWidgetWithNotice.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Items::UI {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// CounterLook's default radius of 42 is half of this size; change both together to keep the
// default icon round.
constexpr float IconSize = 84.f;
constexpr float MoreSize = 76.f;

// The given size is both the font size and the upper limit of the automatic sizing; minimum is the
// lower limit.
std::shared_ptr<Engine::UI::Text> Bold(const std::shared_ptr<GameObject>& object, int size, int minimum) {
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(size);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    text->SetAutoSize(true, minimum, size);
    // A number shrinks to fit rather than breaking over two lines.
    text->SetWrap(false);
    // The text ignores taps, so it does not catch those meant for a button's graphic beneath it.
    text->SetRaycastTarget(false);
    return text;
}

// The state animator's parameters: the widget sets them, the look reads them.
std::shared_ptr<const Engine::Animation::AnimatorController> CounterController() {
    using Engine::Animation::AnimatorParameterType;
    // Made once, on the first call, and shared by all counters. It is const because a change would
    // reach every one of them.
    static const auto controller = [] {
        auto made = std::make_shared<Engine::Animation::AnimatorController>();
        made->name = "ItemCounter";
        // The names must match those the widget and ItemCounterLook use. With these defaults, a
        // counter whose flags nobody has set yet shows at alpha 1 and scale 1.
        made->parameters = {{"Active", AnimatorParameterType::Bool, 1.f},
                            {"Full", AnimatorParameterType::Bool, 1.f},
                            {"Highlight", AnimatorParameterType::Bool, 0.f},
                            {"Instant", AnimatorParameterType::Trigger, 0.f}};
        // A lone idle state: the animator serves here as a holder of parameters, and the visible
        // change is made by ItemCounterLook.
        made->layers.push_back({"Base", {{"Idle", std::nullopt, 1.f, {}}}, "Idle", {}, 1.f});
        return made;
    }();
    return controller;
}

// The parts a builder may still need after Build; AddRechargeableCounter resizes the number and
// switches it by state.
struct Built {
    std::shared_ptr<GameObject> pill;
    std::shared_ptr<GameObject> number;
};

// The pill, its icon and its number, bound to the widget.
Built Build(const std::shared_ptr<GameObject>& pill, ItemWidget& widget,
            const Core::Interface::Items::ItemReference& item, const CounterLook& look, float numberWidth) {
    Shape(pill, Hex("#1E1F4ACC"), ItemCounters::Height * 0.5f);
    widget.SetItem(item);
    auto animator = pill->AddComponent<Engine::Animation::Animator>();
    animator->SetController(CounterController());
    widget.SetStateAnimator(animator);
    // The look reads the same animator that the widget was just given; with two different ones,
    // the widget's changes would never show.
    pill->AddComponent<ItemCounterLook>()->SetAnimator(animator);

    // Centres the icon in the square at the pill's left end: -170 + 52 = -118.
    const float iconX = -ItemCounters::Width * 0.5f + ItemCounters::Height * 0.5f;
    // The flat icon, until the item's own picture is there.
    auto flat = Place("IconFlat", pill, {0.5f, 0.5f}, {iconX, 0.f}, {IconSize, IconSize});
    Shape(flat, Hex(look.rim), look.iconRadius);
    auto face = Place("IconFace", flat, {0.5f, 0.5f}, {0.f, 0.f}, {IconSize - 12.f, IconSize - 12.f});
    // Scales the radius with the smaller face, so the shape stays the same: 42 * 72 / 84 = 36,
    // half of 72 and again a circle.
    Shape(face, Hex(look.icon), look.iconRadius * (IconSize - 12.f) / IconSize);
    // Its transform is where the item's flights land.
    auto iconObject = Place("Icon", pill, {0.5f, 0.5f}, {iconX, 0.f}, {IconSize, IconSize});
    auto icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // Fully transparent at first, so the flat icon shows through. Without loadIcon no ItemView is
    // added, and the flat icon stays as the picture.
    icon->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    widget.SetIcon(icon);
    if (look.loadIcon) {
        auto view = iconObject->AddComponent<ItemView>();
        view->SetImage(icon);
        view->SetPlaceholder(flat);
        view->SetItem(item);
    }

    // The number starts 8 px right of the icon: -118 + 42 + 8 = -68. Its box is placed by its
    // centre, so half the width is added below.
    const float left = iconX + IconSize * 0.5f + 8.f;
    auto number = Place("Amount", pill, {0.5f, 0.5f}, {left + numberWidth * 0.5f, 0.f},
                        {numberWidth, ItemCounters::Height});
    auto text = Bold(number, 48, 30);
    widget.SetAmount(text);
    auto burst = number->AddComponent<Core::UI::BurstAnimator>();
    burst->SetText(text);
    burst->SetUseNumberGroups(true);
    widget.SetBurstAnimator(burst);
    return {pill, number};
}

}  // namespace

CounterLook ItemCounters::Coins() {
    // The values fill CounterLook in the order of its fields, so reordering those fields would
    // silently change the looks. The rested key is left out here and stays empty.
    return {"#FFC83D", "#E0A800", IconSize * 0.5f, true, false};
}

CounterLook ItemCounters::Lives() {
    return {"#FF4D6D", "#C7334F", IconSize * 0.5f, true, false, "livesRestore.full"};
}

std::shared_ptr<ItemWidget> ItemCounters::AddItemCounter(const std::shared_ptr<GameObject>& parent,
                                                         const Core::Interface::Items::ItemReference& item,
                                                         const CounterLook& look, Engine::Scene::Vec2 anchor,
                                                         Engine::Scene::Vec2 position) {
    auto pill = Place("Counter_" + item.AssetName(), parent, anchor, position, {Width, Height});
    auto widget = pill->AddComponent<ItemWidget>();
    // A button of the HUD on the right end is as tall as the pill.
    Build(pill, *widget, item, look, Width - IconSize - (look.hudButton ? Height + 16.f : 60.f));
    return widget;
}

std::shared_ptr<ItemWidgetWithNotice> ItemCounters::AddNoticeCounter(
    const std::shared_ptr<GameObject>& parent, const Core::Interface::Items::ItemReference& item,
    const CounterLook& look, Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position, std::string text,
    std::string emptyText) {
    auto pill = Place("Counter_" + item.AssetName(), parent, anchor, position, {Width, Height});
    auto widget = pill->AddComponent<ItemWidgetWithNotice>();
    Build(pill, *widget, item, look, Width - IconSize - (look.hudButton ? Height + 16.f : 60.f));
    widget->SetTexts(std::move(text), std::move(emptyText));
    // The whole pill takes the tap.
    auto face = pill->GetComponent<Engine::UI::Image>();
    face->SetRaycastTarget(true);
    auto button = pill->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    // The button sits on the same pill as the widget, so its listener holds the widget weakly
    // rather than keeping it alive. IsAlive covers a widget already destroyed in the scene while
    // some pointer still holds it.
    std::weak_ptr<ItemWidgetWithNotice> weak = widget;
    button->OnClick().AddListener([weak] {
        if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held)) held->ShowNotice();
    });
    widget->SetButtons(button, nullptr);
    return widget;
}

std::shared_ptr<RechargeableWidget> ItemCounters::AddRechargeableCounter(
    const std::shared_ptr<GameObject>& parent, const Core::Interface::Items::ItemReference& item,
    const CounterLook& look, Engine::Scene::Vec2 anchor, Engine::Scene::Vec2 position) {
    auto pill = Place("Counter_" + item.AssetName(), parent, anchor, position, {Width, Height});
    auto widget = pill->AddComponent<RechargeableWidget>();
    // From the icon to the "more" button (or the HUD's own button) on the right end.
    const float numberWidth = Width - IconSize - MoreSize - 52.f;
    auto built = Build(pill, *widget, item, look, numberWidth);
    // The number above, the countdown below it, two lines apart inside the pill.
    auto numberRect = built.number->GetRectTransform();
    // Build made the number as tall as the pill. Now it spans y from -4 to 48 and the countdown
    // from -46 to -14, which leaves 10 px between them.
    numberRect->SetSizeDelta({numberWidth, 52.f});
    numberRect->SetAnchoredPosition({numberRect->AnchoredPosition().x, 22.f});
    // The lower box needs a smaller upper limit than the 48 set by Build.
    if (auto number = built.number->GetComponent<Engine::UI::Text>()) number->SetAutoSize(true, 30, 40);
    auto countdown = Place("Countdown", pill, {0.5f, 0.5f}, {numberRect->AnchoredPosition().x, -30.f},
                           {numberWidth, 32.f});
    auto countdownText = countdown->AddComponent<Engine::UI::Text>();
    countdownText->SetFontSize(26);
    countdownText->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    countdownText->SetColor(Hex("#E9ECF5"));
    countdownText->SetAutoSize(true, 18, 26);
    // The time stays on one line, shrinking rather than breaking between its parts.
    countdownText->SetWrap(false);
    countdownText->SetRaycastTarget(false);
    auto timer = countdown->AddComponent<Core::UI::Timer>();
    timer->SetTarget(countdownText);
    // Tests the first character, so an empty key skips the line. The key must not be null, as it
    // is dereferenced here.
    if (*look.restedKey) {
        // Full lives start no countdown: the line says so rather than leaving the number alone
        // above an empty line; a countdown that reaches zero shows it again.
        auto rested = countdown->AddComponent<Core::Localization::LocalizationModule>();
        // The timer and the rested line share one text component, so either replaces what the
        // other wrote.
        rested->SetTarget(countdownText);
        rested->SetKey(look.restedKey);
        timer->SetLocale(rested);
    }
    widget->SetTimer(timer);

    // Unlimited use shows an infinity sign in place of the number.
    auto infinity =
        Place("Unlimited", pill, {0.5f, 0.5f}, numberRect->AnchoredPosition(), {numberWidth, 60.f});
    Bold(infinity, 52, 40)->SetText("\xE2\x88\x9E");
    auto container = pill->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates({RechargeableWidget::CONSUMABLE, RechargeableWidget::UNLIMITED});
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    // Adds a view that shows the target in one state. The view sits on the pill, not on the
    // target, so switching the target off does not switch off the view that must bring it back.
    auto showIn = [&](const std::shared_ptr<GameObject>& target, const char* state) {
        auto view = pill->AddComponent<Core::UI::StateViewActivity>();
        view->SetTarget(target);
        Core::UI::StateViewActivityData shown;
        shown.SetStates({state});
        shown.Active = true;
        view->SetData({shown});
        views.push_back(view);
    };
    showIn(built.number, RechargeableWidget::CONSUMABLE);
    showIn(infinity, RechargeableWidget::UNLIMITED);
    container->SetViews(views);
    // Set after the views are registered, so that they are there for the first state: the number
    // shows and the infinity sign does not. The countdown belongs to neither view.
    container->SetState(RechargeableWidget::CONSUMABLE);
    widget->SetStateContainer(container);

    // The HUD supplies the button in this case, so the widget is returned without a SetButtons
    // call.
    if (look.hudButton) return widget;
    auto more =
        Place("More", pill, {0.5f, 0.5f}, {Width * 0.5f - MoreSize * 0.5f - 14.f, 0.f}, {MoreSize, MoreSize});
    auto edge = Shape(more, Hex("#2E9A47"), MoreSize * 0.5f, true);
    // The 70 px face sits 3 px above the centre of the 76 px edge. The edge shows 6 px at the
    // bottom, 3 px at the sides and none at the top, like a raised button.
    auto face = Place("Face", more, {0.5f, 0.5f}, {0.f, 3.f}, {MoreSize - 6.f, MoreSize - 6.f});
    Shape(face, Hex("#3DC25B"), (MoreSize - 6.f) * 0.5f);
    Bold(face, 56, 40)->SetText("+");
    auto button = more->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(edge);
    widget->SetButtons(nullptr, button);
    // Starts hidden; whatever offers the button has to activate this object first.
    more->SetActive(false);
    return widget;
}

}  // namespace Core::Items::UI
