/*
 * Builds the object trees of the player's list cell, window and HUD widget in code and registers
 * the builders under their template addresses. The window's lists name the cell by address, so the
 * two meet through the registry and not by a direct call. In each builder the shapes and child
 * objects come first, then the component that drives them is added, handed its views and connected
 * to the buttons. Small helpers shared by the builders make the captions, dots, tinted controls
 * and tabs.
 */
#include "Game/Player/UI/PlayerTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Hud/WidgetModule.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Player/UI/PlayerItemView.h"
#include "Game/Player/UI/PlayerWidget.h"
#include "Game/Player/UI/PlayerWindow.h"
#include "Game/Player/UI/PlayerWindowModel.h"

namespace Game::Player::UI {

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// Connects a button to a method of a component without owning it: a strong capture would keep the
// target alive for as long as the button holds the listener. The target is also checked for being
// alive, since a destroyed component can still be referenced, and the local strong pointer holds
// it through the call.
template <class T, class F>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::shared_ptr<T>& target, F f) {
    std::weak_ptr<T> weak = target;
    button->OnClick().AddListener([weak, f] {
        if (auto strong = weak.lock(); strong && Engine::Scene::IsAlive(strong)) f(*strong);
    });
}

// Makes a centred bold label that shrinks to fit its box. With an empty key no localization is
// attached and the caller sets the text itself, as the checkmark and the close button do.
std::shared_ptr<Engine::UI::Text> Caption(const std::shared_ptr<GameObject>& parent, const std::string& key,
                                          Vec2 position, Vec2 size, int fontSize, Color color) {
    auto object = Place("Label", parent, {0.5f, 0.5f}, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(color);
    // The lower bound is two thirds of the size in whole numbers: 72 can shrink to 48, and 44 to
    // 29.
    text->SetAutoSize(true, fontSize * 2 / 3, fontSize);
    // Labels let taps through to the control they sit on.
    text->SetRaycastTarget(false);
    if (!key.empty()) {
        auto locale = object->AddComponent<Core::Localization::LocalizationModule>();
        locale->SetTarget(text);
        locale->SetKey(key);
    }
    return text;
}

// The red notification dot at the top right corner of its parent.
std::shared_ptr<GameObject> Dot(const std::shared_ptr<GameObject>& parent, float size) {
    // Set inward from the corner by 0.3 of its size, which is 12 units for a dot of 40. The corner
    // radius of half the size makes it a circle.
    auto dot = Place("Dot", parent, {1.f, 1.f}, {-size * 0.3f, -size * 0.3f}, {size, size});
    dot->AddComponent<Core::UI::Layered>();
    Shape(dot, Hex("#FF4D6D"), size * 0.5f);
    return dot;
}

// A rounded control whose colours follow its states, the first state being the default.
std::shared_ptr<Core::UI::StateViewContainer> Tinted(const std::shared_ptr<GameObject>& object,
                                                     const std::shared_ptr<Engine::UI::Image>& face,
                                                     const std::vector<std::string>& states,
                                                     const std::vector<const char*>& colours) {
    auto view = object->AddComponent<Core::UI::StateViewGraphicColor>();
    view->SetTarget(face);
    // States and colours are matched by index, so there must be at least one state and a colour
    // for each of them. For a tab, Active takes #5A4FCF and Inactive #B8BCCF.
    for (std::size_t i = 0; i < states.size(); ++i) {
        Core::UI::StateViewGraphicColorData data;
        data.SetStates({states[i]});
        data.Color = Hex(colours[i]);
        view->Data().push_back(data);
    }
    // Has no states of its own and repeats the first colour, so a state without an entry looks
    // like the default.
    Core::UI::StateViewGraphicColorData fallback;
    fallback.Color = Hex(colours[0]);
    view->SetDefault(fallback);
    auto container = object->AddComponent<Core::UI::StateViewContainer>();
    container->SetStates(states);
    container->SetViews({view});
    // States and views are both set by now; validating or choosing a state earlier would work on
    // an incomplete container.
    container->Validate();
    container->SetState(states[0]);
    return container;
}

// Builds one cell of 180 by 180, the cell size that the grid in BuildTab uses. Change the two
// together.
std::shared_ptr<GameObject> BuildItem() {
    auto root = Place("PlayerItem", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 180.f});
    auto face = Shape(root, Hex("#E9ECF5"), 28.f, true);
    // Stretched over the cell and 24 units smaller, so the icon is 156 by 156 with a margin of 12
    // on each side.
    auto imageObject = Place("Image", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, -24.f});
    auto image = imageObject->AddComponent<Engine::UI::Image>();
    // The face behind takes the taps; the icon must not block them.
    image->SetRaycastTarget(false);
    // A badge on the item's corner.
    auto check = Place("Checkmark", root, {1.f, 0.f}, {-30.f, 30.f}, {52.f, 52.f});
    check->AddComponent<Core::UI::Layered>();
    Shape(check, Hex("#3DC25B"), 26.f);
    Caption(check, "", {0.f, 0.f}, {52.f, 52.f}, 36, Color::White())->SetText("V");
    auto dot = Dot(root, 40.f);
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    auto view = root->AddComponent<PlayerItemView>();
    // The view keeps only weak references, so the image, dot and checkmark live as long as their
    // place in this tree.
    view->SetViews(image, dot, check);
    OnClick(button, view, [](PlayerItemView& item) { item.OnClick(); });
    return root;
}

// What BuildTab hands back: the views go to the window, while the button stays separate because
// its click can be connected only once the window component exists.
struct TabParts {
    PlayerWindow::TabViews views;
    std::shared_ptr<Engine::UI::Button> button;
};

// A tab button above the lists and the scrolling grid it shows.
TabParts BuildTab(const std::shared_ptr<GameObject>& panel, const std::string& name, const std::string& key,
                  float x) {
    TabParts parts;
    // The tabs are 360 wide and the window puts them at -190 and 190, which leaves a gap of 20
    // between them.
    auto tab = Place(name + "Tab", panel, {0.5f, 1.f}, {x, -440.f}, {360.f, 100.f});
    auto face = Shape(tab, Hex("#5A4FCF"), 28.f, true);
    Caption(tab, key, {0.f, 0.f}, {320.f, 80.f}, 44, Color::White());
    parts.button = tab->AddComponent<Engine::UI::Button>();
    parts.button->SetTargetGraphic(face);
    // The tab starts out as Active, the first state, until the window sets another.
    parts.views.tab = Tinted(tab, face, {"Active", "Inactive"}, {"#5A4FCF", "#B8BCCF"});
    parts.views.alert = Dot(tab, 40.f);

    // The position does not depend on x, so the avatar and frame grids lie in the same place, one
    // over the other.
    auto rectObject = Place(name + "Rect", panel, {0.5f, 0.f}, {0.f, 460.f}, {760.f, 520.f});
    Shape(rectObject, Hex("#F3F4FA"), 28.f, true);
    auto viewport = Place("Viewport", rectObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-20.f, -20.f});
    // Anchored along the viewport's top edge with its pivot there, so the content grows downwards
    // as rows are added.
    auto content = Place("Content", viewport, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto grid = content->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetCellSize({180.f, 180.f});
    grid->SetSpacing({10.f, 10.f});
    grid->SetConstraint(Engine::UI::GridConstraint::FixedColumnCount, 4);
    auto fitter = content->AddComponent<Engine::UI::ContentSizeFitter>();
    // The height follows the rows, which is what gives the scroll its range. Nine items make three
    // rows of 3 * 180 + 2 * 10 = 560, more than the viewport's 500, so the grid scrolls; eight
    // items need 370 and fit.
    fitter->SetVerticalFit(Engine::UI::FitMode::PreferredSize);
    parts.views.list = content->AddComponent<Core::UI::ListView>();
    // The cells are made from the registered template, so the list knows its address and not
    // BuildItem.
    parts.views.list->SetElement(Core::Common::TemplateReference(PlayerTemplates::ItemAddress));
    parts.views.rect = rectObject->AddComponent<Engine::UI::ScrollRect>();
    parts.views.rect->SetViewport(viewport->GetRectTransform());
    parts.views.rect->SetContent(content->GetRectTransform());
    parts.views.rect->SetHorizontal(false);
    parts.views.rect->SetVertical(true);
    return parts;
}

// Builds the full-screen window: a veil behind, then the panel with its title, close button,
// preview, nickname field, tabs and save button. The window component itself comes at the end.
std::shared_ptr<GameObject> BuildWindow() {
    auto root = Place("PlayerWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto veilObject = Place("Veil", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    veilObject->AddComponent<Core::UI::Layered>();
    // Takes the taps that fall outside the panel, so they reach the veil's button and not the
    // screen below.
    auto veilImage = Shape(veilObject, Hex("#10113ACC"), 0.f, true);
    auto veilButton = veilObject->AddComponent<Engine::UI::Button>();
    // Without this the button would tint the veil image on press and interfere with the colour
    // that the veil sets.
    veilButton->SetTransition(Engine::UI::SelectableTransition::None);
    auto veil = veilObject->AddComponent<Core::UI::UIVeil>();
    veil->SetViews(veilButton, veilImage);
    // Kept after SetViews, which receives the image with its dark tint. From here the window
    // starts out undimmed.
    veilImage->SetColor(Color::Clear());

    // Holds the shadow and the panel together, apart from the veil, so the container can move or
    // scale them as one without touching the dimming.
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, 1480.f});
    // Added before the panel so that it lies behind it. It is 24 units larger and 8 lower, so it
    // shows by 20 below the panel and by 4 above.
    auto shadow = Place("Shadow", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, -8.f}, {24.f, 24.f});
    shadow->AddComponent<Core::UI::Layered>();
    Shape(shadow, Hex("#00000040"), 48.f);
    auto panel = Place("Panel", content, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    Shape(panel, Hex("#FFFFFFF5"), 36.f, true);
    // Stretched across the panel; a height of 160 centred 80 below the top edge makes it cover the
    // top 160 units.
    auto band = Place("TitleBand", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -80.f}, {0.f, 160.f});
    Shape(band, Hex("#5A4FCF"), 36.f);
    Caption(band, "profile.title", {0.f, 0.f}, {680.f, 120.f}, 72, Color::White());

    auto closeObject = Place("Close", band, {1.f, 0.5f}, {-70.f, 0.f}, {96.f, 96.f});
    auto closeFace = Shape(closeObject, Hex("#FF4D6D"), 48.f, true);
    auto closeButton = closeObject->AddComponent<Engine::UI::Button>();
    closeButton->SetTargetGraphic(closeFace);
    Caption(closeObject, "", {0.f, 0.f}, {96.f, 96.f}, 56, Color::White())->SetText("X");
    auto close = closeObject->AddComponent<Core::UI::ClickHandler>();
    // The close button goes through a click handler, which is given to the container below and not
    // to the window component.
    close->Bind(closeButton);

    // The avatar in its frame beside the nickname field.
    // Under the title band: the avatar beside the nickname's label and field, then the tabs.
    auto frameObject = Place("Frame", panel, {0.f, 1.f}, {170.f, -290.f}, {180.f, 180.f});
    auto frame = frameObject->AddComponent<Engine::UI::Image>();
    frame->SetRaycastTarget(false);
    // A child of the frame, so it moves with it; 30 units smaller, it is 150 by 150 inside the 180
    // frame.
    auto avatarObject = Place("Avatar", frameObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-30.f, -30.f});
    auto avatar = avatarObject->AddComponent<Engine::UI::Image>();
    avatar->SetRaycastTarget(false);

    // Covers 310 to 830 of the panel's 880 width, which leaves 50 units both to the frame ending
    // at 260 and to the panel's right edge.
    auto field = Place("Input", panel, {0.f, 1.f}, {570.f, -290.f}, {520.f, 110.f});
    auto fieldFace = Shape(field, Hex("#E9ECF5"), 28.f, true);
    // A long nickname shrinks on one line, clear of the field's rounded ends.
    auto textObject = Place("Text", field, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-72.f, -20.f});
    auto text = textObject->AddComponent<Engine::UI::Text>();
    text->SetFontSize(52);
    text->SetWrap(false);
    text->SetAutoSize(true, 28, 52);
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Hex("#2A2A40"));
    // Taps have to land on the field's face, which is the input's target graphic.
    text->SetRaycastTarget(false);
    auto input = field->AddComponent<Engine::UI::InputField>();
    input->SetTextComponent(text);
    input->SetTargetGraphic(fieldFace);
    // Captions are anchored at the panel's centre, the field at its top left. 440 + 130 = 570 puts
    // the label on the field's centre line, and 740 - 540 = 200 below the top edge puts it just
    // above the field at 290.
    Caption(panel, "profile.nickname", {130.f, 540.f}, {520.f, 50.f}, 36, Hex("#6B6F8A"));

    auto avatarTab = BuildTab(panel, "Avatar", "profile.tab.avatars", -190.f);
    auto frameTab = BuildTab(panel, "Frame", "profile.tab.frames", 190.f);
    // The preview images belong to the window's header, so BuildTab cannot set them; each tab gets
    // the one that its list changes.
    avatarTab.views.image = avatar;
    frameTab.views.image = frame;

    auto saveObject = Place("Save", panel, {0.5f, 0.f}, {0.f, 110.f}, {340.f, 128.f});
    auto saveFace = Shape(saveObject, Hex("#3DC25B"), 28.f, true);
    auto saveButton = saveObject->AddComponent<Engine::UI::Button>();
    saveButton->SetTargetGraphic(saveFace);
    Caption(saveObject, "profile.save", {0.f, 0.f}, {270.f, 100.f}, 56, Color::White());
    // The state names come from ButtonMode, so code that switches the button by mode finds
    // matching states. Positive stands first and is therefore the starting look.
    auto save = Tinted(saveObject, saveFace,
                       {Core::UI::ButtonModeName(Core::UI::ButtonMode::Positive),
                        Core::UI::ButtonModeName(Core::UI::ButtonMode::Disabled)},
                       {"#3DC25B", "#B8BCCF"});

    root->AddComponent<Core::UI::UIContainer>()->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<PlayerWindow>();
    window->SetViews(input, avatarTab.views, frameTab.views, save);
    // Connected after SetViews, so a click cannot reach a window that has no views yet.
    OnClick(avatarTab.button, window, [](PlayerWindow& w) { w.OnAvatarTab(); });
    OnClick(frameTab.button, window, [](PlayerWindow& w) { w.OnFrameTab(); });
    OnClick(saveButton, window, [](PlayerWindow& w) { w.Save(); });
    return root;
}

// Builds the round HUD button that shows the avatar in its frame, with a dot in the corner.
std::shared_ptr<GameObject> BuildWidget() {
    auto root = Place("PlayerWidget", nullptr, {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 160.f});
    auto frameObject = Place("Frame", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // A radius of 80 on a side of 160 makes the backing a circle. It is also the part that takes
    // the taps, as the frame and avatar images let them through.
    auto back = Shape(frameObject, Hex("#FFFFFFF5"), 80.f, true);
    auto frame = frameObject->AddComponent<Engine::UI::Image>();
    frame->SetRaycastTarget(false);
    auto avatarObject = Place("Avatar", frameObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-24.f, -24.f});
    auto avatar = avatarObject->AddComponent<Engine::UI::Image>();
    avatar->SetRaycastTarget(false);
    auto dot = Dot(root, 44.f);
    auto button = root->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(back);
    auto widget = root->AddComponent<PlayerWidget>();
    widget->SetViews(avatar, frame, dot);
    // The home HUD injects it as one of its feature widgets.
    root->AddComponent<Core::UI::WidgetModule<>>();
    OnClick(button, widget, [](PlayerWidget& w) { w.OnClick(); });
    return root;
}

}  // namespace

// Stores the builders without running them, so this has to be called before one of these addresses
// is first asked for.
void PlayerTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(ItemAddress, &BuildItem);
    registry.Register(PlayerWindowModel::Address, &BuildWindow);
    registry.Register(WidgetAddress, &BuildWidget);
}

}  // namespace Game::Player::UI
