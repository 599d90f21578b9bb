/*
 * Builds the alert, confirm and prompt views and the no-connection icon as object trees, and
 * registers a builder for each under its address. One template function makes the three windows:
 * it lays out veil, panel, title, description, module root and buttons, then adds the window
 * component and hands it the parts as AlertViews. No alert texts are set here; AlertBehaviour
 * fills the labels and sets the button modes on each show.
 */
#include "Core/UI/Windows/AlertTemplates.h"

#include <memory>
#include <string>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/ConfirmWindow.h"
#include "Core/UI/Windows/PromptWindow.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using TemplateShapes::Hex;
namespace TemplateParts = Core::UI::TemplateParts;
using TemplateShapes::Place;
using TemplateShapes::Shape;

// Centred on its parent's middle.
std::shared_ptr<Core::Localization::LocalizationModule> Label(const std::shared_ptr<GameObject>& parent,
                                                              const std::string& name, Vec2 position,
                                                              Vec2 size, int fontSize,
                                                              Engine::Render::FontStyle style, Color color) {
    return TemplateParts::Label(parent, name, {0.5f, 0.5f}, position, size, fontSize, style, color);
}

// A rounded button whose colour follows the alert's button modes, with a darker bottom edge.
struct ButtonParts {
    std::shared_ptr<StateViewContainer> state;
    std::shared_ptr<Core::Localization::LocalizationModule> label;
    std::shared_ptr<Engine::UI::Button> button;
};

ButtonParts MakeButton(const std::shared_ptr<GameObject>& parent, const std::string& name, Vec2 position) {
    // The caption keeps clear of the button's rounded ends.
    auto object = Place(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {360.f, 128.f});
    auto [edgeImage, face, button] = TemplateParts::AddEdgedButton(object, "#3DC25B", "#2E9A47");
    auto label = Label(face->GetGameObject(), "Label", {0.f, 0.f}, {296.f, 100.f}, 56,
                       Engine::Render::FontStyle::Bold, Color::White());

    // The container and both tints share one list of modes, so a single SetState recolours face
    // and edge together. A mode added to the list needs a colour for each of the two.
    const auto modes = TemplateParts::ButtonModes();
    auto container = object->AddComponent<StateViewContainer>();
    container->SetStates(modes);
    auto faceView = TemplateParts::Tint(object, face, modes, TemplateParts::ModeFaceColours());
    auto edgeView = TemplateParts::Tint(object, edgeImage, modes, TemplateParts::ModeEdgeColours());
    container->SetViews({faceView, edgeView});
    container->Validate();
    // Just a starting look: ApplyButton sets the model's mode whenever the button is shown.
    container->SetState(ButtonModeName(ButtonMode::Positive));
    return {container, label, button};
}

// W is the window component placed on the root. An input field is built just when withInput is
// set, which Register does for ConfirmWindow alone.
template <class W>
std::shared_ptr<GameObject> BuildAlert(const char* name, bool withInput) {
    // Anchors from corner to corner with no size of its own: the root stretches over its whole
    // parent.
    auto root = Place(name, nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    // The veil dims the screen and takes every tap behind the panel.
    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));

    const float height = withInput ? 860.f : 720.f;
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {880.f, height});
    auto panel = TemplateParts::Panel(content);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    // Centred, and narrow enough to keep clear of the close button on the band's right end.
    auto title =
        Label(band, "Title", {0.f, 0.f}, {580.f, 120.f}, 72, Engine::Render::FontStyle::Bold, Color::White());
    if (auto text = title->Target()) {
        text->SetOutline(Hex("#1E1F4A"), 4.f);
        // A title of a sentence takes two smaller lines.
        text->SetAutoSize(true, 40, 72);
    }

    auto close = TemplateParts::CloseCross(band);

    // With a field the description moves up to make room: centred at 150 and 180 high it spans 60
    // to 240, while the field, centred at -40 and 110 high, spans -95 to 15.
    auto description = Label(panel, "Description", {0.f, withInput ? 150.f : 100.f}, {760.f, 180.f}, 44,
                             Engine::Render::FontStyle::Regular, Hex("#2A2A40"));
    auto moduleRoot = Place("Content", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -40.f}, {760.f, 120.f});
    auto rootComponent = moduleRoot->AddComponent<UIModuleRoot>();
    // The model's injected module goes to the root with this ID, and the injector knows just the
    // roots handed to it below. Renaming it would leave injections for "Content" without their
    // root.
    rootComponent->SetID("Content");
    auto injector = panel->AddComponent<UIModuleInjector>();
    injector->SetRoots({rootComponent});

    std::shared_ptr<Engine::UI::InputField> input;
    if (withInput) {
        auto field = Place("Input", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -40.f}, {560.f, 110.f});
        Shape(field, Hex("#E9ECF5"), 28.f, true);
        // Stretched over the field but 40 narrower and 20 lower, so a field of 560 by 110 leaves
        // 520 by 90 for the text.
        auto textObject = Place("Text", field, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-40.f, -20.f});
        auto text = TemplateParts::Text(textObject, 56, Engine::Render::FontStyle::Bold, Hex("#2A2A40"),
                                        Engine::UI::TextAnchor::MiddleCenter, false);
        input = field->AddComponent<Engine::UI::InputField>();
        input->SetTextComponent(text);
    }

    // A row that centres whichever buttons are shown: decline left, confirm right.
    auto row = Place("Buttons", panel, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 110.f}, {760.f, 128.f});
    // The group places the buttons but neither resizes nor stretches them, so each keeps its 360
    // by 128. Two of them with the spacing take 360 + 40 + 360 = 760, exactly the row's width; a
    // wider button or gap needs a wider row. With decline hidden, confirm stands alone in the
    // middle.
    auto layout = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    layout->SetSpacing(40.f);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The group lays its children out in the order they were added, so decline is made first to
    // stand on the left. The zero positions are placeholders that the group replaces.
    auto decline = MakeButton(row, "Decline", {0.f, 0.f});
    auto confirm = MakeButton(row, "Confirm", {0.f, 0.f});

    auto parts = root->AddComponent<UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = root->AddComponent<W>();
    // The listeners are stored in buttons inside the window's own tree; a shared handle in them
    // would make the tree keep itself alive. A handle may still lock after the window was
    // destroyed in the scene, hence the extra IsAlive test.
    std::weak_ptr<W> weak = window;
    confirm.button->OnClick().AddListener([weak] {
        if (auto alert = weak.lock(); alert && Engine::Scene::IsAlive(alert)) alert->Confirm();
    });
    decline.button->OnClick().AddListener([weak] {
        if (auto alert = weak.lock(); alert && Engine::Scene::IsAlive(alert)) alert->Decline();
    });
    // These handles are weak: the tree under root owns the parts, and the caller owns the tree
    // through the returned root.
    AlertViews views;
    views.title = title;
    views.description = description;
    views.confirmButton = confirm.state;
    views.confirmLabel = confirm.label;
    views.declineButton = decline.state;
    views.declineText = decline.label;
    views.injector = injector;
    window->SetViews(views);
    // SetInput exists on ConfirmWindow alone, so for the other window types the call must be
    // dropped at compile time; a plain if would not compile.
    if constexpr (std::is_same_v<W, ConfirmWindow>) window->SetInput(input);
    return root;
}

// A grey disc with a red slash over three signal bars.
std::shared_ptr<GameObject> BuildNoConnectionIcon() {
    auto root = Place("NoConnection", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    // The icon is itself a module, and its asset key is the same address that its builder is
    // registered under.
    root->AddComponent<UIModule<>>()->SetAssetKey(NoConnectionAlertIcon::Address);
    auto disc = Place("Disc", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // A corner radius of 60 on a square of 120 gives a full circle.
    Shape(disc, Hex("#E9ECF5"), 60.f);
    for (int i = 0; i < 3; ++i) {
        // The bars share a base line at -30, since each centre is raised by half the bar's height.
        // Heights 24, 42 and 60 give centres at -18, -9 and 0, and tops at -6, 12 and 30, from
        // left to right.
        const float height = 24.f + 18.f * static_cast<float>(i);
        auto bar = Place("Bar", root, {0.5f, 0.5f}, {0.5f, 0.5f},
                         {-24.f + 24.f * static_cast<float>(i), -30.f + height * 0.5f}, {16.f, height});
        Shape(bar, Hex("#6B6F8A"), 6.f);
    }
    // Added after the disc and the bars, so that it is drawn over them.
    auto slash = Place("Slash", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 12.f});
    Shape(slash, Hex("#FF4D6D"), 6.f);
    slash->GetTransform()->SetLocalRotation(Engine::Scene::Quaternion::Euler({0.f, 0.f, 45.f}));
    return root;
}

}  // namespace

// The registry is handed builder functions rather than finished trees. AlertWindowModel and
// ConfirmWindowModel pass these same address constants to their base, so a model and its template
// cannot drift apart when an address changes.
void AlertTemplates::Register() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Register(AlertWindowModel::Address,
                      [] { return BuildAlert<AlertWindow>("AlertWindow", false); });
    registry.Register(ConfirmWindowModel::Address,
                      [] { return BuildAlert<ConfirmWindow>("ConfirmWindow", true); });
    registry.Register(PromptWindowModel::Address,
                      [] { return BuildAlert<PromptWindow>("PromptWindow", false); });
    registry.Register(NoConnectionAlertIcon::Address, &BuildNoConnectionIcon);
}

// The counterpart of Register: an address added there has to be removed here too, or its builder
// stays in the registry.
void AlertTemplates::Unregister() {
    auto& registry = Engine::Scene::TemplateRegistry::Instance();
    registry.Unregister(AlertWindowModel::Address);
    registry.Unregister(ConfirmWindowModel::Address);
    registry.Unregister(PromptWindowModel::Address);
    registry.Unregister(NoConnectionAlertIcon::Address);
}

}  // namespace Core::UI
