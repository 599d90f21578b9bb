/*
 * Builds the settings window's object tree in code and wires its buttons. The row helpers return
 * the state container and buttons that the caller needs; Build stacks the rows in a vertical
 * layout, attaches the window component, hands it its views and connects the clicks. Register
 * offers the variant without retry and exit under the home address, while the public Build lets
 * the caller choose the window class and the variant. Each state container gets its states and
 * views, is validated and is put in a first state before it is returned.
 */
#include "Game/Settings/SettingsWindowTemplates.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/ButtonMode.h"
#include "Core/UI/Base/ClickHandler.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Base/UIContainer.h"
#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewCanvasGroup.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewGraphicColor.h"
#include "Core/UI/StateViews/StateViewRectTransform.h"
#include "Core/UI/Windows/TemplateParts.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Settings/SettingsHandles.h"
#include "Game/Settings/SettingsWindow.h"
#include "Game/Settings/SettingsWindowModel.h"

namespace Game::Settings {

namespace {

using Core::UI::ButtonMode;
using Core::UI::ButtonModeName;
using Core::UI::StateViewContainer;
namespace TemplateParts = Core::UI::TemplateParts;
using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// The widest rows are 760, which leaves 60 on either side of them.
constexpr float PanelWidth = 880.f;
constexpr float RowSpacing = 20.f;

using TemplateParts::Text;

// Sets a localisation key, not a text: the words come from the localisation part that
// TemplateParts::Label returns.
void Label(const std::shared_ptr<GameObject>& parent, const std::string& name, const std::string& key,
           Vec2 anchor, Vec2 position, Vec2 size, int fontSize, Engine::Render::FontStyle style, Color color,
           Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter) {
    TemplateParts::Label(parent, name, anchor, position, size, fontSize, style, color, alignment)
        ->SetKey(key);
}

// Tints the images by state; the first colour is also the default.
void Tint(const std::shared_ptr<GameObject>& object, const std::shared_ptr<StateViewContainer>& container,
          const std::vector<std::string>& states,
          const std::vector<std::pair<std::shared_ptr<Engine::UI::Image>, std::vector<const char*>>>& targets,
          std::vector<std::shared_ptr<Core::UI::StateView<>>>& views) {
    // Adds one view for each image. Colours go with states by position, so both lists must run in
    // the same order.
    for (const auto& [image, colours] : targets)
        views.push_back(TemplateParts::Tint(object, image, states, colours));
    // Only the states are set here. The caller still has to pass the views on with SetViews,
    // because it may add more of them first, as MakeButton does.
    container->SetStates(states);
}

// Both pointers are null for a button that was not built.
struct ButtonParts {
    std::shared_ptr<StateViewContainer> state;
    std::shared_ptr<Engine::UI::Button> button;
};

// A main action button whose colour and interactivity follow the button modes.
ButtonParts MakeButton(const std::shared_ptr<GameObject>& parent, const std::string& name,
                       const std::string& key, Vec2 position) {
    auto object = Place(name, parent, {0.5f, 0.f}, position, {360.f, 128.f});
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto [edgeImage, face, button] = TemplateParts::AddEdgedButton(object, "#3DC25B", "#2E9A47");
    // The caption on the face, clear of its rounded ends.
    Label(face->GetGameObject(), "Label", key, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 100.f}, 56,
          Engine::Render::FontStyle::Bold, Color::White());

    const auto modes = TemplateParts::ButtonModes();
    auto container = object->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    // Face and edge change together, so both colour lists need an entry for each mode, in the
    // order of `modes`.
    Tint(object, container, modes,
         {{face, TemplateParts::ModeFaceColours()}, {edgeImage, TemplateParts::ModeEdgeColours()}}, views);
    // A disabled button takes no taps.
    auto lock = object->AddComponent<Core::UI::StateViewCanvasGroup>();
    lock->SetTarget(group);
    Core::UI::StateViewCanvasGroupData disabled;
    disabled.SetStates({ButtonModeName(ButtonMode::Disabled)});
    disabled.Interactable = false;
    lock->Data().push_back(disabled);
    // Only Disabled has an entry of its own above; the other modes take this default data.
    lock->SetDefault(Core::UI::StateViewCanvasGroupData{});
    views.push_back(lock);
    container->SetViews(views);
    // States and views are both complete by now, so Validate sees the whole set; SetState then
    // gives the button its first look.
    container->Validate();
    container->SetState(ButtonModeName(ButtonMode::Positive));
    return {container, button};
}

// One settings row: its name on the left, an on/off pill with a knob on the right.
ButtonParts MakeSwitch(const std::shared_ptr<GameObject>& panel, const std::string& name,
                       const std::string& key, float y) {
    auto row = Place(name, panel, {0.5f, 1.f}, {0.f, y}, {760.f, 120.f});
    Label(row, "Label", key, {0.f, 0.5f}, {220.f, 0.f}, {440.f, 100.f}, 44,
          Engine::Render::FontStyle::Regular, Hex("#2A2A40"), Engine::UI::TextAnchor::MiddleLeft);
    // Measured along the 760 row, the label takes 0 to 440 and this pill 580 to 760, which leaves
    // 140 between them.
    auto pill = Place("Switch", row, {1.f, 0.5f}, {-90.f, 0.f}, {180.f, 88.f});
    auto track = Shape(pill, Hex("#3DC25B"), 44.f, true);
    auto button = pill->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(track);
    // A knob of 72 centred 44 from the pill's end covers 8 to 80, and in a pill 88 high it also
    // has 8 above and below, so the margin is even all round.
    auto onKnob = Place("KnobOn", pill, {1.f, 0.5f}, {-44.f, 0.f}, {72.f, 72.f});
    auto onImage = Shape(onKnob, Hex("#FFFFFF"), 36.f);
    auto offKnob = Place("KnobOff", pill, {0.f, 0.5f}, {44.f, 0.f}, {72.f, 72.f});
    auto offImage = Shape(offKnob, Hex("#FFFFFF"), 36.f);
    // The order counts: the colour pairs below give On first and Off second.
    const std::vector<std::string> states{SettingsHandles::On, SettingsHandles::Off};
    // The container sits on the row and not on the pill, because SettingsHandles deactivates the
    // container's object to hide the vibration switch; this way the label goes with it.
    auto container = row->AddComponent<StateViewContainer>();
    std::vector<std::shared_ptr<Core::UI::StateView<>>> views;
    // Both knobs stay in place, and each state makes one of them transparent with "#FFFFFF00". The
    // knob seems to change sides although nothing moves.
    Tint(row, container, states,
         {{track, {"#3DC25B", "#B8BCCF"}},
          {onImage, {"#FFFFFF", "#FFFFFF00"}},
          {offImage, {"#FFFFFF00", "#FFFFFF"}}},
         views);
    container->SetViews(views);
    container->Validate();
    // Only a starting look; SettingsHandles::UpdateView replaces it with the service's value when
    // the window initialises.
    container->SetState(SettingsHandles::On);
    return {container, button};
}

// A secondary action under `parent`, centred at `position` from the parent's bottom centre.
std::shared_ptr<Engine::UI::Button> SecondaryButton(const std::shared_ptr<GameObject>& parent,
                                                    const std::string& name, const char* key,
                                                    const char* text, Vec2 position, Vec2 size) {
    auto object = Place(name, parent, {0.5f, 0.f}, {0.5f, 0.f}, position, size);
    auto [face, button] = TemplateParts::AddLippedButton(object, "#3D8BFF", "#2E6BC4");
    // The caption is stretched over the face with a size delta of -40, which keeps 20 clear at
    // either end.
    TemplateParts::LocalizedText(Place("Caption", face, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-40.f, 0.f}), 44,
                                 Engine::Render::FontStyle::Bold, Color::White(), key, text);
    return button;
}

struct PrivacyParts {
    std::shared_ptr<StateViewContainer> state;
    std::shared_ptr<Engine::UI::Button> policy;
    std::shared_ptr<Engine::UI::Button> manage;
};

// The privacy policy alone in the middle, or beside consent management where consent is required.
PrivacyParts MakePrivacy(const std::shared_ptr<GameObject>& panel, float y) {
    auto row = Place("Privacy", panel, {0.5f, 1.f}, {0.f, y}, {760.f, 112.f});
    const Vec2 alone{520.f, 112.f};
    // Two buttons of 370 centred at -195 and 195 cover -380 to -10 and 10 to 380: they fill the
    // 760 row with 20 between them.
    const Vec2 paired{370.f, 112.f};
    // Half the row's height of 112, as the buttons are placed from its bottom edge.
    const float middle = 56.f;
    auto policy = SecondaryButton(row, "Policy", "settings.privacy", "Privacy", {0.f, middle}, alone);
    auto manage = SecondaryButton(row, "Manage", "settings.consent", "Consent", {195.f, middle}, paired);
    const std::vector<std::string> states{SettingsWindow::Gdpr, SettingsWindow::NotRestricted};
    auto container = row->AddComponent<StateViewContainer>();
    container->SetStates(states);

    auto place = row->AddComponent<Core::UI::StateViewRectTransform>();
    place->SetTarget(policy->GetGameObject()->GetRectTransform());
    // Where consent is required, the policy button shrinks and moves left to make room for its
    // neighbour.
    Core::UI::StateViewRectTransformData side;
    side.SetStates({SettingsWindow::Gdpr});
    side.AnchoredPosition = {-195.f, middle};
    side.SizeDelta = paired;
    place->Data().push_back(side);
    // Has no states because it serves as the default. It repeats the place and size the button was
    // made with, so leaving the GDPR state restores them.
    Core::UI::StateViewRectTransformData centred;
    centred.AnchoredPosition = {0.f, middle};
    centred.SizeDelta = alone;
    place->SetDefault(centred);

    // Works on the manage button only, while the view above works on the policy button; the two
    // must name the same state, or the buttons would overlap or leave a hole.
    auto offered = row->AddComponent<Core::UI::StateViewActivity>();
    offered->SetTarget(manage->GetGameObject());
    Core::UI::StateViewActivityData shown;
    shown.SetStates({SettingsWindow::Gdpr});
    shown.Active = true;
    offered->Data().push_back(shown);
    offered->SetDefault(Core::UI::StateViewActivityData{});

    container->SetViews({place, offered});
    container->Validate();
    container->SetState(SettingsWindow::NotRestricted);
    return {container, policy, manage};
}

struct UserIdParts {
    std::shared_ptr<Engine::UI::Text> value;
    std::shared_ptr<Engine::UI::Button> button;
};

// A pill with the id under its caption; a tap anywhere on it copies the id.
UserIdParts MakeUserId(const std::shared_ptr<GameObject>& panel, float y) {
    auto row = Place("UserId", panel, {0.5f, 0.f}, {0.f, y}, {760.f, 120.f});
    auto pill = Shape(row, Hex("#EEF0F7"), 36.f, true);
    auto button = row->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(pill);
    // In the 120 high row the caption covers 8 to 56 from the top and the value 60 to 112, so the
    // two lines stay 4 apart.
    Label(row, "Caption", "settings.id", {0.5f, 1.f}, {0.f, -32.f}, {700.f, 48.f}, 34,
          Engine::Render::FontStyle::Regular, Hex("#6B6F8A"));
    // Narrower than the pill by more than the air a caption needs at either end.
    auto valueObject = Place("Value", row, {0.5f, 0.f}, {0.f, 34.f}, {660.f, 52.f});
    auto value = Text(valueObject, 34, Engine::Render::FontStyle::Bold, Hex("#2A2A40"),
                      Engine::UI::TextAnchor::MiddleCenter);
    // Ids differ in width with their characters: one line, shrinking to fit the pill.
    value->SetWrap(false);
    // 34 is the normal size and the upper limit; a long id may shrink down to 14.
    value->SetAutoSize(true, 14, 34);
    return {value, button};
}

template <class Target, class Method>
void OnClick(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<Target>& weak,
             Method method) {
    // The listener holds its target weakly. The button lives in the target's own tree, so a strong
    // pointer here could form a cycle that keeps the closed window in memory. A tap that comes
    // after the target has died does nothing.
    button->OnClick().AddListener([weak, method] {
        if (auto target = weak.lock(); target && Engine::Scene::IsAlive(target)) ((*target).*method)();
    });
}

// The panel grows with its rows: shorter without the level's retry and exit, and closed up
// where the vibration switch is hidden.
SettingsWindowTemplates::Parts Build(const SettingsWindowTemplates::Attach& attach, bool leave) {
    auto root = Place("SettingsWindow", nullptr, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});

    auto veil = TemplateParts::FadingVeil(root, Hex("#10113ACC"));

    // The height of 1000 is only a start; the size fitter below replaces it with what the panel
    // needs.
    auto content = Place("Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {PanelWidth, 1000.f});
    auto panel = TemplateParts::Panel(content);
    // The slot takes the panel's height; the shadow follows the slot.
    for (const auto& child : content->Children())
        if (child != panel) child->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto slot = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    slot->SetChildControlWidth(true);
    // Height is controlled but not expanded, so the panel gets just its preferred height and the
    // fitter can size the slot to match.
    slot->SetChildControlHeight(true);
    slot->SetChildForceExpandWidth(true);
    slot->SetChildForceExpandHeight(false);
    content->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::FitMode::PreferredSize);
    auto band = TemplateParts::TitleBand(panel, "TitleBand", 160.f);
    // The band is a child of the panel but not a row. Left in the layout it would be stacked with
    // the switches; instead, the column's padding of 190 keeps the rows clear of it.
    band->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto titleObject = Place("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 120.f});
    auto title = Text(titleObject, 72, Engine::Render::FontStyle::Bold, Color::White(),
                      Engine::UI::TextAnchor::MiddleCenter);
    title->SetOutline(Hex("#1E1F4A"), 4.f);
    auto titleLocale = titleObject->AddComponent<Core::Localization::LocalizationModule>();
    titleLocale->SetTarget(title);
    titleLocale->SetKey("settings.title");

    auto close = TemplateParts::CloseCross(band);

    // The rows in a column under the band.
    auto column = panel->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // Without the leave row there are nine children with heights of 784 in all, eight spacings
    // make 160 and the padding 238, so the panel is 1182 high. Hiding the vibration row takes off
    // its 120 and one spacing of 20, leaving 1042.
    column->SetPadding({0.f, 0.f, 190.f, 48.f});
    column->SetSpacing(RowSpacing);
    column->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    // With size control off, the rows keep the sizes they were placed with and the column only
    // positions them.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // A gap is a child of the column too, so spacing applies on both sides of it: 20 + 12 + 20
    // puts 52 between the rows it parts, against 20 elsewhere.
    auto gap = [&panel](const char* name) { Place(name, panel, {0.5f, 1.f}, {0.f, 0.f}, {10.f, 12.f}); };

    // The column positions its children, so the y of 0 does not matter, but the order of creation
    // does: it is the order on screen.
    auto music = MakeSwitch(panel, "Music", "settings.music", 0.f);
    auto sound = MakeSwitch(panel, "Sound", "settings.sound", 0.f);
    auto haptic = MakeSwitch(panel, "Haptic", "settings.haptic", 0.f);
    // Sits on the panel, so it stays active when the vibration row is switched off.
    auto handles = panel->AddComponent<SettingsHandles>();
    handles->SetContainers(music.state, sound.state, haptic.state);

    gap("PrivacyGap");
    auto privacy = MakePrivacy(panel, 0.f);
    auto contact =
        SecondaryButton(panel, "Contact", "settings.contact", "Contact us", {0.f, 0.f}, {520.f, 112.f});

    gap("InfoGap");
    auto userId = MakeUserId(panel, 0.f);
    auto version = TemplateParts::Label(panel, "Version", {0.5f, 0.f}, {0.f, 0.f}, {760.f, 56.f}, 34,
                                        Engine::Render::FontStyle::Regular, Hex("#6B6F8A"));
    // The key alone is set here; SettingsWindow::OnInitialize supplies the number as the text's
    // parameter.
    version->SetKey("settings.version");

    ButtonParts retry;
    ButtonParts exit;
    if (leave) {
        // This gap and the button row add 12 + 128 and two more spacings of 20, so the panel is
        // 180 higher with them.
        gap("LeaveGap");
        auto row = Place("Leave", panel, {0.5f, 1.f}, {0.f, 0.f}, {760.f, 128.f});
        // Two buttons of 360 centred at -190 and 190 leave 20 between them, and 64 is half the
        // row's height.
        retry = MakeButton(row, "Retry", "settings.retry", {-190.f, 64.f});
        exit = MakeButton(row, "Exit", "settings.exit", {190.f, 64.f});
        // Has to follow MakeButton, which leaves each button in the Positive mode.
        exit.state->SetState(ButtonModeName(ButtonMode::Negative));
    }

    auto parts = root->AddComponent<Core::UI::UIContainer>();
    parts->SetParts(content->GetRectTransform(), veil, nullptr, close);
    // Last, so that it wakes with its parts in place.
    auto window = attach(root);
    // `attach` must return a window, as it is used without a check. The braces fill Views by
    // position: id text, version, privacy state, switches.
    window->SetViews({userId.value, version, privacy.state, handles});
    window->SetContactUrl(SettingsWindowTemplates::ContactUrl);
    std::weak_ptr<SettingsWindow> weak = window;
    if (leave) {
        OnClick(retry.button, weak, &SettingsWindow::OnRetryClick);
        OnClick(exit.button, weak, &SettingsWindow::OnExitClick);
    }
    OnClick(privacy.policy, weak, &SettingsWindow::OnPrivacyPolicy);
    OnClick(privacy.manage, weak, &SettingsWindow::OnPrivacyManage);
    OnClick(contact, weak, &SettingsWindow::OnContactUsClick);
    OnClick(userId.button, weak, &SettingsWindow::OnUserID);
    // The switches get a weak pointer of their own, since their taps go straight to
    // SettingsHandles and not through the window.
    std::weak_ptr<SettingsHandles> switches = handles;
    OnClick(music.button, switches, &SettingsHandles::OnMusicToggle);
    OnClick(sound.button, switches, &SettingsHandles::OnSoundToggle);
    OnClick(haptic.button, switches, &SettingsHandles::OnHapticToggle);
    // Without `leave` the last two pointers are null, so a caller has to check them before use.
    return {root, window, retry.state, exit.state};
}

}  // namespace

SettingsWindowTemplates::Parts SettingsWindowTemplates::Build(const Attach& attach, bool leave) {
    // The full qualification is needed: inside this member, a plain Build would name the member
    // itself and recurse without end.
    return Game::Settings::Build(attach, leave);
}

void SettingsWindowTemplates::Register() {
    // Nothing is built yet: the registry receives a function, and the tree is made when that
    // function is called. Build here is the public member, and only the root of its parts is
    // passed on.
    Engine::Scene::TemplateRegistry::Instance().Register(HomeAddress, [] {
        return Build(
                   [](const std::shared_ptr<GameObject>& root) {
                       return root->AddComponent<SettingsWindow>();
                   },
                   false)
            .root;
    });
}

}  // namespace Game::Settings
