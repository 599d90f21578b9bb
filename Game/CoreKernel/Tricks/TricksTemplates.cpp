/*
 * Builds the boosters row and its buttons as object trees in code and hands both builders to the
 * shared template registry under fixed addresses. The panel's list names its element by address,
 * so the button builder is reached through the registry and not called by the panel. Parts of a
 * button are tied by name to the states of one container on its root, while the button component
 * keeps the parts it has to fill. AddPanel drives the whole path: register when needed,
 * instantiate, then inject the list and the panel, which starts the spawning.
 */
#include "Game/CoreKernel/Tricks/TricksTemplates.h"

#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertPlacementView.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksPanel.h"

namespace Game::CoreKernel::Tricks {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using State = TrickButton::StateEnum;

// Diameter of the button's disc. Root, rim, body and lock are derived from it, but the icon, badge
// and pills have sizes and offsets of their own, so a new value means placing those again.
constexpr float ButtonSide = 200.f;

// Parts and states are joined by these strings alone: a name passed to ShowIn or SetState has to
// be spelled as it is here.
std::vector<std::string> StateNames() {
    return {"Available", "Unlocked", "Locked", "Active", "AvailableForAd"};
}

// Shown in the listed states only.
void ShowIn(const std::shared_ptr<GameObject>& object, std::vector<std::string> states) {
    auto activity = object->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData shown;
    shown.SetStates(std::move(states));
    shown.Active = true;
    activity->SetData({shown});
}

std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& object, int size, Color color,
                                        std::string text) {
    auto label = Core::UI::TemplateParts::Text(object, size, Engine::Render::FontStyle::Bold, color,
                                               Engine::UI::TextAnchor::MiddleCenter, true);
    label->SetText(std::move(text));
    return label;
}

// A function static, so the slot exists at its first use whatever the order of static
// initialisation. BuildButton reads it on each build, so a later Register affects only the buttons
// built after it.
TricksTemplates::ButtonFactory& Factory() {
    static TricksTemplates::ButtonFactory factory;
    return factory;
}

// A round purple button with the booster's star icon; a count badge while items are held,
// a coin price when none is, an ad badge when an ad pays, a dark lock with the unlock level
// and a green rim while the trick runs.
std::shared_ptr<GameObject> BuildButton() {
    // The root is 40 taller than the disc. With the disc raised by 20 it spans 40 to 240 of the
    // root's height, and the price and ad pills, centred at 30 and 64 high, lie across its lower
    // edge from -2 to 62.
    auto root = Place("TrickButton", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {ButtonSide, ButtonSide + 40.f});
    auto& factory = Factory();
    // The factory has to attach its component to this root and return it non-null, because the
    // setters below are called on the result unchecked.
    auto button = factory ? factory(root) : root->AddComponent<TrickButton>();
    auto states = root->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates(StateNames());

    // Placed before the body so that it lies behind it: 224 against 200 at the same centre leaves
    // a 12 unit ring in view.
    auto rim = Place("ActiveRim", root, {0.5f, 0.5f}, {0.f, 20.f}, {ButtonSide + 24.f, ButtonSide + 24.f});
    Shape(rim, Hex("#6EE7C8"), (ButtonSide + 24.f) / 2.f);
    ShowIn(rim, {"Active"});

    auto body = Place("Body", root, {0.5f, 0.5f}, {0.f, 20.f}, {ButtonSide, ButtonSide});
    auto [face, tap] = Core::UI::TemplateParts::AddLippedButton(body, "#5A4FCF", "#3E3594", ButtonSide / 2.f);
    button->SetButton(tap);
    auto icon = Place("Icon", face, {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f});
    auto star = Shape(icon, Hex("#FFD23F"), 20.f);
    button->SetItemView(star);
    Label(Place("Glyph", icon, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), 64, Hex("#E0A800"), "S");

    // Half of 76 is 38 and the inset is 34, so the badge reaches 4 units past the root's top right
    // corner.
    auto amount = Place("Amount", root, {1.f, 1.f}, {-34.f, -34.f}, {76.f, 76.f});
    Shape(amount, Hex("#FF4D6D"), 38.f);
    button->SetAmountText(Label(Place("Text", amount, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), 40,
                                Color::White(), "0"));
    ShowIn(amount, {"Available"});

    auto price = Place("Price", root, {0.5f, 0.f}, {0.f, 30.f}, {170.f, 64.f});
    Shape(price, Hex("#3DC25B"), 32.f);
    Shape(Place("Coin", price, {0.f, 0.5f}, {34.f, 0.f}, {44.f, 44.f}), Hex("#FFC83D"), 22.f);
    // The text box is the 170 pill less 60, so 110 wide, and moved 24 to the right, which puts the
    // centred price beside the coin instead of under it.
    button->SetPriceView(
        Label(Place("Text", price, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {24.f, 0.f}, {-60.f, 0.f}), 36,
              Color::White(), ""));
    ShowIn(price, {"Unlocked"});

    auto ad = Place("AdBadge", root, {0.5f, 0.f}, {0.f, 30.f}, {130.f, 64.f});
    Shape(ad, Hex("#3D8BFF"), 32.f);
    Label(Place("Text", ad, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), 36, Color::White(), "AD");
    ShowIn(ad, {"AvailableForAd"});
    // Sits on the root and not on the badge, since the badge is shown in one state only.
    button->SetAdvertPlacement(root->AddComponent<Game::Advert::AdvertPlacementView>());

    auto lock = Place("Lock", root, {0.5f, 0.5f}, {0.f, 20.f}, {ButtonSide, ButtonSide});
    Shape(lock, Hex("#1E1F4ACC"), ButtonSide / 2.f, true);
    // A locked booster's padlock lies over its button on purpose, its shackle behind its body.
    lock->AddComponent<Core::UI::Layered>();
    auto shackle = Place("Shackle", lock, {0.5f, 0.5f}, {0.f, 30.f}, {56.f, 56.f});
    shackle->AddComponent<Core::UI::Layered>();
    Shape(shackle, Hex("#C9CEE0"), 28.f);
    Shape(Place("Padlock", lock, {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 60.f}), Hex("#E9ECF5"), 10.f);
    // Within the disc's lower part.
    auto levelText = Place("Level", lock, {0.5f, 0.f}, {0.f, 36.f}, {150.f, 48.f});
    // The 150 wide box just fits the disc: its middle is 36 above the disc's bottom, 64 below the
    // centre, where a circle of radius 100 is about 153 wide.
    auto levelLabel = Label(levelText, 34, Color::White(), "");
    auto levelLocale = levelText->AddComponent<Core::Localization::LocalizationModule>();
    levelLocale->SetTarget(levelLabel);
    levelLocale->SetKey("tricks.unlock_level");
    button->SetUnlockText(levelLocale);
    ShowIn(lock, {"Locked"});

    button->SetAnchor(root->AddComponent<Core::UI::Anchor>());
    button->SetStateViewContainer(states);
    // Runs after the last ShowIn, when the state-driven parts are all in the tree. A new button
    // then starts as Unlocked, with the price pill shown and its text still blank.
    states->Validate();
    states->SetState(TrickButton::StateName(State::Unlocked));
    return root;
}

// A row of buttons centred in the node it fills.
std::shared_ptr<GameObject> BuildPanel() {
    auto root = Place("TricksPanel", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto row = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(36.f);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // Control and expansion stay off so that the buttons keep their own 200 by 240 size. Three of
    // them with the 36 gaps take 3 * 200 + 2 * 36 = 672 units.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto list = root->AddComponent<Core::UI::ListView>();
    list->SetElement(Core::Common::TemplateReference(std::string(TricksTemplates::ButtonAddress)));
    // The list must be set before the panel is injected, as the panel's Inject returns without
    // spawning when it has none.
    root->AddComponent<TricksPanel>()->SetTrickButtons(list);
    return root;
}

}  // namespace

// Replaces the stored factory even when the argument is empty, which brings back the plain
// TrickButton. A game with its own button class therefore registers before the first AddPanel.
void TricksTemplates::Register(ButtonFactory button) {
    Factory() = std::move(button);
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(ButtonAddress, &BuildButton);
    registry.Register(PanelAddress, &BuildPanel);
}

std::shared_ptr<TricksPanel> TricksTemplates::AddPanel(const std::shared_ptr<GameObject>& node,
                                                       Engine::Container::Container& level) {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    // Checking the panel's address is enough, because Register adds the two templates together.
    if (!registry.Contains(PanelAddress)) Register();
    auto root = registry.Instantiate(PanelAddress, node);
    auto panel = root->GetComponent<TricksPanel>();
    // The list goes first because the panel's Inject spawns the buttons through it straight away.
    level.Inject(panel->TrickButtons());
    level.Inject(panel);
    return panel;
}

}  // namespace Game::CoreKernel::Tricks
