/*
 * Builds the object trees of the two helper windows, the helper and lock buttons and the booster
 * icon in code, and registers a builder for each under its address. Both windows start from a
 * common frame, add their own parts, pass these to a UIContainer and the window component, and
 * then connect the buttons. Looks that change at run time hang on named states: a
 * StateViewContainer lists the names, and the parts refer to them by the same strings.
 * Registration has to come before the first request for one of these addresses.
 */
#include "Game/CoreKernel/Helpers/HelpersTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/UI/SingleConsumablePackView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/CoreKernel/Helpers/BuyBoosterWindow.h"
#include "Game/CoreKernel/Helpers/BuyBoosterWindowModel.h"
#include "Game/CoreKernel/Helpers/HelperButton.h"
#include "Game/CoreKernel/Helpers/LockButton.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindow.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindowModel.h"

namespace Game::CoreKernel::Helpers {

namespace {

namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Render::FontStyle;
using Engine::Scene::Color;
using Engine::Scene::GameObject;

// Shared by both windows. The descriptions and the button row are 760 wide, which leaves (860 -
// 760) / 2 = 50 on each side.
constexpr float PanelWidth = 860.f;
// Half of this is passed as the corner radius where a shape should be round: a 200 square with
// radius 100 is a circle.
constexpr float ButtonSide = 200.f;

// Shown in the listed states only.
void ShowIn(const std::shared_ptr<GameObject>& object, std::vector<std::string> states) {
    // The names are plain strings and have to match those given to the button's
    // StateViewContainer; a misspelt one would name a state that is never entered.
    auto activity = object->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData shown;
    shown.SetStates(std::move(states));
    shown.Active = true;
    activity->SetData({shown});
}

// Sets the text directly, without a localization key, so it suits glyphs and numbers. The empty
// default is for texts that a component fills in later.
std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& object, int size, Color color,
                                          std::string text = {}) {
    auto label = TemplateParts::Text(object, size, FontStyle::Bold, color);
    label->SetText(std::move(text));
    return label;
}

// Anchors at 0 and 1 stretch the object over its parent, and the zero offset and size change leave
// no margin, so it follows the parent's size.
std::shared_ptr<GameObject> Fill(const std::string& name, const std::shared_ptr<GameObject>& parent) {
    return Place(name, parent, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
}

template <class W>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<W>& window,
             void (W::*handler)()) {
    // The button belongs to the window's own tree, so a strong reference in its listener would
    // form a cycle that keeps the window from being freed.
    std::weak_ptr<W> weak = window;
    button->OnClick().AddListener([weak, handler] {
        // The lock alone is not enough: a component can be destroyed in the scene while someone
        // still holds a reference to it, and the handler must not run on it then.
        if (auto shown = weak.lock(); shown && Engine::Scene::IsAlive(shown)) ((*shown).*handler)();
    });
}

// The booster's star: a yellow rounded square with its rim and glyph.
std::shared_ptr<GameObject> BuildBoosterIcon() {
    // The side of 220 equals that of the BoosterContainer slot made by IconSlot, so the icon fits
    // it without scaling.
    auto root = Place("BoosterIcon", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 220.f});
    Shape(root, Hex("#E0A800"), 48.f);
    // The face is 20 smaller than the root and raised by 4, which leaves a rim of 10 at the sides,
    // 6 above and 14 below.
    auto face = Place("Face", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 4.f}, {-20.f, -20.f});
    Shape(face, Hex("#FFD23F"), 40.f);
    Caption(Fill("Glyph", face), 120, Hex("#E0A800"), "H");
    return root;
}

// The panel, its title band with the header and the close cross, and the window's parts.
struct Frame {
    // Spans the whole parent and carries the veil and the window component; the visible box is
    // content.
    std::shared_ptr<GameObject> root;
    // The sized box that holds the panel. Parts that stick out beyond the panel, such as the
    // unlock ribbon, are attached here.
    std::shared_ptr<GameObject> content;
    std::shared_ptr<GameObject> panel;
    std::shared_ptr<Core::Localization::LocalizationModule> header;
    std::shared_ptr<Core::UI::UIVeil> veil;
    std::shared_ptr<Core::UI::ClickHandler> close;
};

Frame BuildFrame(const char* name, float height) {
    Frame frame;
    frame.root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Created before the content so that it lies behind it. The last two digits of the colour are
    // its opacity: CC is 204 of 255, or 80%.
    frame.veil = TemplateParts::FadingVeil(frame.root, Hex("#10113ACC"));
    frame.content = Place("Root", frame.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, height});
    frame.panel = TemplateParts::Panel(frame.content);
    auto band = TemplateParts::TitleBand(frame.panel, "TitleBand", 160.f);
    frame.header = TemplateParts::Label(band, "Header", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 120.f}, 64,
                                        FontStyle::Bold, Color::White());
    // The label is a localization module, so the outline has to be set on the text it drives.
    frame.header->Target()->SetOutline(Hex("#1E1F4A"), 4.f);
    frame.close = TemplateParts::CloseCross(band);
    return frame;
}

// Here y is measured from the panel's top edge, with negative values going down. At -360 the 300
// high halo covers 210 to 510 below the top. The returned object is the inner slot, not the halo.
std::shared_ptr<GameObject> IconSlot(const std::shared_ptr<GameObject>& panel, float y) {
    auto halo = Place("IconHalo", panel, {0.5f, 1.f}, {0.f, y}, {300.f, 300.f});
    Shape(halo, Hex("#FFE7A3"), 150.f);
    return Place("BoosterContainer", halo, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 220.f});
}

// Sells the helper: its icon and description, a green button with the price and what it
// buys, and a blue ad button, greyed while no ad is ready.
std::shared_ptr<GameObject> BuildBuyBoosterWindow() {
    auto frame = BuildFrame("BuyBoosterWindow", 1100.f);
    auto container = IconSlot(frame.panel, -360.f);
    // Placed from the bottom edge: 470 with a height of 180 covers 380 to 560. In the 1100 high
    // panel the halo ends at 590 and the buttons reach up to 320, so moving one of them can close
    // these gaps.
    auto description = TemplateParts::Label(frame.panel, "Description", {0.5f, 0.f}, {0.f, 470.f},
                                            {760.f, 180.f}, 44, FontStyle::Regular, Hex("#2A2A40"));

    auto buttons = Place("Buttons", frame.panel, {0.5f, 0.f}, {0.f, 220.f}, {760.f, 200.f});
    auto states = buttons->AddComponent<Core::UI::StateViewContainer>();
    // The two states differ only in the ad button's colour; the buy button looks the same in both.
    states->SetStates({BuyBoosterWindow::STATE_ADS, BuyBoosterWindow::STATE_NO_ADS});

    auto buyObject = Place("Buy", buttons, {0.f, 0.5f}, {180.f, 0.f}, {360.f, 160.f});
    auto buy = TemplateParts::AddEdgedButton(buyObject, "#3DC25B", "#2E9A47");
    auto coins =
        Caption(Place("Reward", buyObject, {0.5f, 1.f}, {0.f, -44.f}, {300.f, 60.f}), 48, Color::White());
    auto price = Place("Price", buyObject, {0.5f, 0.f}, {0.f, 50.f}, {300.f, 64.f});
    auto coin = Shape(Place("Coin", price, {0.f, 0.5f}, {70.f, 0.f}, {52.f, 52.f}), Hex("#FFC83D"), 26.f);
    auto priceText =
        TemplateParts::Text(Place("Amount", price, {0.f, 0.f}, {1.f, 1.f}, {30.f, 0.f}, {-60.f, 0.f}), 48,
                            FontStyle::Bold, Color::White());
    auto packView = price->AddComponent<Core::Items::UI::SingleConsumablePackView>();
    packView->SetViews(coin, priceText, price->AddComponent<Core::UI::Anchor>());

    auto adObject = Place("Ad", buttons, {1.f, 0.5f}, {-180.f, 0.f}, {360.f, 160.f});
    auto ad = TemplateParts::AddEdgedButton(adObject, "#3D8BFF", "#2E6BC4");
    // States and colours are paired by position: blue belongs to STATE_ADS and grey to
    // STATE_NO_ADS. This changes the face alone; the click listener stays attached in both states.
    TemplateParts::Tint(adObject, ad.face, {BuyBoosterWindow::STATE_ADS, BuyBoosterWindow::STATE_NO_ADS},
                        {"#3D8BFF", "#B8BCCF"});
    auto ads =
        Caption(Place("Reward", adObject, {0.5f, 1.f}, {0.f, -44.f}, {300.f, 60.f}), 48, Color::White());
    auto badge = Place("AdBadge", adObject, {0.5f, 0.f}, {0.f, 50.f}, {120.f, 64.f});
    Shape(badge, Hex("#1E1F4A40"), 32.f);
    Caption(Fill("Text", badge), 40, Color::White(), "AD");

    auto parts = frame.root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(frame.content->GetRectTransform(), frame.veil, nullptr, frame.close);
    frame.root->AddComponent<Core::UI::WidgetController>();
    // Last, so that it wakes with its parts in place.
    auto window = frame.root->AddComponent<BuyBoosterWindow>();
    // The views are matched by position, and several share a type. Swapping ads and coins, for
    // instance, would still compile but put each reward on the other button.
    window->SetViews({frame.header, description, container, packView, states, ads, coins});
    OnClick(buy.button, window, &BuyBoosterWindow::OnBuyClicked);
    OnClick(ad.button, window, &BuyBoosterWindow::OnAdsClicked);
    states->Validate();
    // The window starts with the ad button greyed, so it never looks ready before something has
    // set STATE_ADS.
    states->SetState(BuyBoosterWindow::STATE_NO_ADS);
    return frame.root;
}

// Announces the unlock: a ribbon above the panel, the icon with its supply, the description
// and a green button that takes it.
std::shared_ptr<GameObject> BuildUnlockBoosterWindow() {
    auto frame = BuildFrame("UnlockBoosterWindow", 1000.f);
    // Hangs from the content's top edge: centred 70 above it with a height of 110, it covers 15 to
    // 125 above the box and does not overlap the title band.
    auto ribbon = Place("Ribbon", frame.content, {0.5f, 1.f}, {0.f, 70.f}, {620.f, 110.f});
    Shape(ribbon, Hex("#FF4D6D"), 55.f);
    auto top = TemplateParts::Label(ribbon, "UnlockHeader", {0.5f, 0.5f}, {0.f, 0.f}, {580.f, 90.f}, 56,
                                    FontStyle::Bold, Color::White());
    auto container = IconSlot(frame.panel, -360.f);
    // Centred 120 to the right and 470 below the top, the badge covers the lower right part of the
    // halo, which ends at 510. It is created after the halo so that it is drawn over it.
    auto badge = Place("Amount", frame.panel, {0.5f, 1.f}, {120.f, -470.f}, {130.f, 80.f});
    Shape(badge, Hex("#5A4FCF"), 40.f);
    auto amount = Caption(Fill("Text", badge), 48, Color::White());
    auto description = TemplateParts::Label(frame.panel, "Description", {0.5f, 0.f}, {0.f, 340.f},
                                            {760.f, 180.f}, 44, FontStyle::Regular, Hex("#2A2A40"));
    auto getObject = Place("Get", frame.panel, {0.5f, 0.f}, {0.f, 130.f}, {420.f, 128.f});
    auto get = TemplateParts::AddEdgedButton(getObject, "#3DC25B", "#2E9A47");
    // This text is the same for every helper, so its key is fixed here; the headers and the
    // description go to the window component instead.
    TemplateParts::Label(getObject, "Label", {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 100.f}, 56, FontStyle::Bold,
                         Color::White())
        ->SetKey("helpers.unlock.get");

    auto parts = frame.root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(frame.content->GetRectTransform(), frame.veil, nullptr, frame.close);
    auto window = frame.root->AddComponent<UnlockBoosterWindow>();
    // Header, top and description have the same type and are matched by position, so a changed
    // order would swap texts without a compile error.
    window->SetViews({frame.header, top, description, container, amount});
    OnClick(get.button, window, &UnlockBoosterWindow::OnGetClicked);
    return frame.root;
}

// A round purple button with the booster's star: a count badge while helpers are held, a
// coin price when none is, and a dark lock with the unlock level.
std::shared_ptr<GameObject> BuildHelperButton() {
    // The root is 40 higher than the round body, and the body is raised by 20, so a strip 40 high
    // stays free at the bottom for the price to hang into.
    auto root = Place("HelperButton", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {ButtonSide, ButtonSide + 40.f});
    auto button = root->AddComponent<HelperButton>();
    auto states = root->AddComponent<Core::UI::StateViewContainer>();
    // These names are repeated in the ShowIn calls below and have to equal what
    // HelperButton::StateName returns, since the first state is set through it.
    states->SetStates({"available", "purchasable", "locked"});

    auto body = Place("Body", root, {0.5f, 0.5f}, {0.f, 20.f}, {ButtonSide, ButtonSide});
    auto [face, tap] = TemplateParts::AddLippedButton(body, "#5A4FCF", "#3E3594", ButtonSide / 2.f);
    button->SetButton(tap);
    auto icon = Place("Icon", face, {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f});
    Shape(icon, Hex("#FFD23F"), 20.f);
    Caption(Fill("Glyph", icon), 64, Hex("#E0A800"), "H");

    auto amountBadge = Place("Amount", root, {1.f, 1.f}, {-34.f, -34.f}, {76.f, 76.f});
    Shape(amountBadge, Hex("#FF4D6D"), 38.f);
    auto amount = Caption(Fill("Text", amountBadge), 40, Color::White(), "0");
    ShowIn(amountBadge, {"available"});

    // Centred 30 above the root's bottom edge with a height of 64, the price reaches up to 62 and
    // so overlaps the lower 22 of the body.
    auto price = Place("Price", root, {0.5f, 0.f}, {0.f, 30.f}, {170.f, 64.f});
    Shape(price, Hex("#3DC25B"), 32.f);
    Shape(Place("Coin", price, {0.f, 0.5f}, {34.f, 0.f}, {44.f, 44.f}), Hex("#FFC83D"), 22.f);
    auto priceText =
        Caption(Place("Text", price, {0.f, 0.f}, {1.f, 1.f}, {24.f, 0.f}, {-60.f, 0.f}), 36, Color::White());
    ShowIn(price, {"purchasable"});

    // Has the body's size and position and is created after it and the badges, so the dark disc
    // covers the star while the button is locked.
    auto lock = Place("Lock", root, {0.5f, 0.5f}, {0.f, 20.f}, {ButtonSide, ButtonSide});
    Shape(lock, Hex("#1E1F4ACC"), ButtonSide / 2.f, true);
    Shape(Place("Shackle", lock, {0.5f, 0.5f}, {0.f, 30.f}, {56.f, 56.f}), Hex("#C9CEE0"), 28.f);
    // Created after the shackle to cover its lower part: the shackle spans 2 to 58 above the
    // centre and the padlock reaches 30, so only the arch above that shows.
    Shape(Place("Padlock", lock, {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 60.f}), Hex("#E9ECF5"), 10.f);
    auto levelObject = Place("Level", lock, {0.5f, 0.f}, {0.f, 36.f}, {180.f, 48.f});
    auto levelLocale = levelObject->AddComponent<Core::Localization::LocalizationModule>();
    levelLocale->SetTarget(Caption(levelObject, 34, Color::White()));
    levelLocale->SetKey("helpers.unlock_level");
    ShowIn(lock, {"locked"});

    // At 240 across, behind a body of 200, it shows as a ring 20 wide.
    auto particles =
        Place("Highlight", root, {0.5f, 0.5f}, {0.f, 20.f}, {ButtonSide + 40.f, ButtonSide + 40.f});
    Shape(particles, Hex("#FFD23F80"), (ButtonSide + 40.f) / 2.f);
    particles->SetActive(false);
    // It was created last and would be drawn over everything else; index 0 moves it behind the
    // body.
    particles->GetTransform()->SetSiblingIndex(0);

    // This template has no animators, so both are passed as null. The fields are named, unlike in
    // the windows, so a mix-up is easier to see.
    button->SetViews({.priceValue = priceText,
                      .amount = amount,
                      .stateViewContainer = states,
                      .unlockLevelText = levelLocale,
                      .counterAnimator = nullptr,
                      .rootAnimator = nullptr,
                      .anchor = root->AddComponent<Core::UI::Anchor>(),
                      .highlightParticles = particles});
    states->Validate();
    // Starts locked, so that no count or price is visible before the button has worked out its
    // real state.
    states->SetState(HelperButton::StateName(HelperButton::State::Locked));
    return root;
}

// A "Shake" trigger that enters a short shake clip and returns.
std::shared_ptr<Engine::Animation::AnimatorController> ShakeController() {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    // The parameter and the condition below both use LockButton::ShakeTrigger. If they named
    // different triggers, firing it would not start the shake.
    controller->parameters = {{LockButton::ShakeTrigger, AnimatorParameterType::Trigger, 0.f}};
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState shake;
    shake.name = "Shake";
    shake.clip = AnimationClip{"Shake", 0.3f, false, {}};
    layer.states = {idle, shake};
    AnimatorTransition on;
    on.to = "Shake";
    AnimatorCondition condition;
    condition.parameter = LockButton::ShakeTrigger;
    on.conditions.push_back(condition);
    layer.transitions = {on};
    controller->layers.push_back(layer);
    return controller;
}

// Repeats the disc, shackle and padlock of the helper button's lock with the same sizes and
// colours, so a change to one needs the same change in the other to keep them alike.
std::shared_ptr<GameObject> BuildLockButton() {
    auto root = Place("LockButton", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {ButtonSide, ButtonSide});
    Shape(root, Hex("#1E1F4ACC"), ButtonSide / 2.f, true);
    Shape(Place("Shackle", root, {0.5f, 0.5f}, {0.f, 30.f}, {56.f, 56.f}), Hex("#C9CEE0"), 28.f);
    Shape(Place("Padlock", root, {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 60.f}), Hex("#E9ECF5"), 10.f);
    // A new controller is made for each button, so no two buttons share one.
    auto animator = root->AddComponent<Engine::Animation::Animator>(ShakeController());
    root->AddComponent<LockButton>()->SetAnimator(animator);
    return root;
}

}  // namespace

// Stores the builders' addresses and builds nothing yet; a tree comes into being when its builder
// is called, and each call returns a new one without a parent.
void HelpersTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(BuyBoosterWindowModel::Address, &BuildBuyBoosterWindow);
    registry.Register(UnlockBoosterWindowModel::Address, &BuildUnlockBoosterWindow);
    registry.Register(HelperButtonAddress, &BuildHelperButton);
    registry.Register(LockButtonAddress, &BuildLockButton);
    registry.Register(BoosterIconAddress, &BuildBoosterIcon);
}

}  // namespace Game::CoreKernel::Helpers
