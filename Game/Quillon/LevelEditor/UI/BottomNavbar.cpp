/*
 * Builds the level editor's bottom bar and turns its clicks and hotkeys into changes on the shared
 * PaintManager. A tool click sets the brush mode there and touches no button itself. The paint
 * tool's mode signal then runs UpdateButtons, which marks the tool and opens the matching choice
 * panel. A click in an open panel stores the chosen mechanic type or decoration back in the
 * PaintManager. The constructor makes the layout and tool buttons, and Inject must follow before a
 * click, because the handlers use _paint without a check.
 */
#include "Game/Quillon/LevelEditor/UI/BottomNavbar.h"

#include "Core/UISolution/VisualElementExtension.h"
#include "Core/UISolution/VisualStyleExtension.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/Editing/EditorInputController.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/Mechanics/EditorMechanicModel.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"

namespace Game::Quillon::LevelEditor::UI {

namespace Kit = Core::UISolution::VisualElementExtension;
namespace El = Engine::UI::Elements;
using Engine::Input::Key;

namespace {

// Two separate marks: this one shows the current tool and is moved by ActiveButton, the next shows
// the picked choice inside a panel and is moved by the OnSelect methods.
constexpr const char* ActiveMark = "button-success";
constexpr const char* ChosenMark = "mechanic-button__active";

// The order here is the order of the buttons in the decorations panel. A decoration left out of
// this list gets no button and cannot be picked from the bar.
constexpr DecorationType AllDecorations[] = {
    DecorationType::Wall01,           DecorationType::Wall02,           DecorationType::Wall03,
    DecorationType::Wall04,           DecorationType::ObsoleteWall03V2, DecorationType::ObsoleteWall04V1,
    DecorationType::ObsoleteWall04V2, DecorationType::HatchWall,        DecorationType::DoubleVertical,
    DecorationType::DoubleHorizontal,
};

// What an icon is asked for when it stands for a kind rather than a placed mechanic.
class NoMechanic final : public MechanicData {
public:
    // There is no placed mechanic behind the icon request, so an editor that asks for one gets
    // null.
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return nullptr;
    }
};

// A choice button showing its icon; the image lets the press through to the button.
std::shared_ptr<El::Button> ChoiceButton(El::VisualElement& parent,
                                         std::shared_ptr<Engine::Render::Sprite> icon,
                                         std::function<void()> onClick) {
    auto button = Kit::AddButton(parent, std::move(onClick));
    button->AddToClassList("mechanic-button");
    auto image = Kit::AddImage(*button, std::move(icon));
    image->SetPickingMode(El::PickingMode::Ignore);
    image->AddToClassList("flex-grow");
    return button;
}

}  // namespace

// The handlers made here already rely on _self, which its member initializer sets before this body
// runs. The two choice panels are added to the bar ahead of the tool row, and both start hidden
// until UpdateButtons opens one.
BottomNavbar::BottomNavbar(const std::shared_ptr<El::VisualElement>& root) {
    auto bar = Kit::AddEmpty(*root);
    Kit::AddToClassList(*bar, {"vertical-layout", "bottom-navbar", "expand-width"});
    _mechanicsScrollView = CreateScrollView();
    _decorationsScrollView = CreateScrollView();
    _decorationsPanel = Kit::AddEmpty(*bar);
    Kit::AddToClassList(*_decorationsPanel, {"mechanics-panel", "horizontal-layout"});
    _decorationsPanel->Add(_decorationsScrollView);
    Kit::SetVisible(*_decorationsPanel, false);
    _mechanicsPanel = Kit::AddEmpty(*bar);
    Kit::AddToClassList(*_mechanicsPanel, {"mechanics-panel", "horizontal-layout"});
    _mechanicsPanel->Add(_mechanicsScrollView);
    Kit::SetVisible(*_mechanicsPanel, false);
    _panel = Kit::AddEmpty(*bar);
    Kit::AddToClassList(*_panel, {"navbar", "navbar-primary", "expand-width"});
    // The icon names double as keys into _buttons, and UpdateButtons looks them up by the same
    // strings. Renaming one here without renaming it there leaves that tool unmarked.
    AddButton(Call(&BottomNavbar::OnBrushClick), "brush-icon", false);
    AddButton(Call(&BottomNavbar::OnEraserClick), "eraser-icon", false);
    AddButton(Call(&BottomNavbar::OnBlocksClick), "blocks-icon", true);
    AddButton(Call(&BottomNavbar::OnShopClick), "shopping-cart-icon", true);
    AddButton(Call(&BottomNavbar::OnMarkerClick), "marker-icon", false);
    // Play is kept out of _buttons, so ActiveButton never gives it or takes from it the mode mark.
    _play = Kit::AddButton(*_panel, Call(&BottomNavbar::PlayClicked));
    Kit::AddToClassList(*_play, {"toolbar-button", "button-primary", "play-icon"});
}

BottomNavbar::~BottomNavbar() = default;

// Wraps a member function so that the callback holds only a weak reference to _self. While the bar
// lives, the lock yields the pointer and the handler runs on it. Once the bar is destroyed the
// lock fails and the call does nothing, so a hotkey kept by the input controller does not reach a
// dead object.
std::function<void()> BottomNavbar::Call(Handler handler) const {
    std::weak_ptr<BottomNavbar*> weak = _self;
    return [weak, handler] {
        if (auto self = weak.lock()) ((**self).*handler)();
    };
}

void BottomNavbar::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<LevelEditorManager>();
    _viewConfig = injector.Get<LevelEditorViewConfig>();
    _paint = injector.Get<PaintManager>();
    // Optional, unlike the three above, and needed before CreateWallsButtons, which reads the
    // icons from it. Without it the wall buttons are still made, with a null icon.
    _decorationRendering = injector.TryGet<DecorationRenderingConfig>();
    std::weak_ptr<BottomNavbar*> weak = _self;
    _modeChanged = _paint->OnBrushModeChanged.Connect([weak] {
        if (auto self = weak.lock()) (*self)->UpdateButtons();
    });
    // Buttons follow the order of the configuration, and empty entries are skipped.
    for (const auto& editor : _viewConfig->MechanicEditors)
        if (editor) AddMechanicButton(*editor);
    CreateWallsButtons();
    // The hotkeys are added only when the scene has an input controller. They call the same
    // handlers as the buttons, so key and click have the same effect. Key 4 is the marker, as the
    // shop button has no key of its own.
    if (auto input = injector.TryGet<EditorInputController>()) {
        input->AddHotkey(Key::Alpha1, Call(&BottomNavbar::OnBrushClick), false, false);
        input->AddHotkey(Key::Alpha2, Call(&BottomNavbar::OnEraserClick), false, false);
        input->AddHotkey(Key::Alpha3, Call(&BottomNavbar::OnBlocksClick), false, false);
        input->AddHotkey(Key::Alpha4, Call(&BottomNavbar::OnMarkerClick), false, false);
    }
}

// The icon class goes either on the button itself or, when isButtonIcon is set, on a child
// element. For example "shopping-cart-icon" sits on a child together with "button-icon", while
// "brush-icon" is a class of the button.
void BottomNavbar::AddButton(std::function<void()> callback, const std::string& icon, bool isButtonIcon) {
    auto button = Core::UISolution::VisualStyleExtension::AddDefButton(*_panel, std::move(callback));
    button->AddToClassList("toolbar-button");
    if (isButtonIcon) {
        auto image = Kit::AddEmpty(*button);
        Kit::AddToClassList(*image, {"button-icon", icon});
    } else {
        button->AddToClassList(icon);
    }
    // The key has to be unique: a second button with the same icon would replace the first in the
    // map, though both would stay in the panel.
    _buttons[icon] = std::move(button);
}

// Editors that are not available for the navbar get neither a button nor an entry in _mechanics.
void BottomNavbar::AddMechanicButton(const IMechanicEditor& mechanicEditor) {
    if (!mechanicEditor.AvailableForNavbar()) return;
    // A type_info object lives until the program ends, so the pointer may be kept in the handler
    // and in _mechanics without owning anything.
    const std::type_info* type = &mechanicEditor.MechanicType();
    // The icon of the kind, not of one placed mechanic.
    const EditorMechanicModel none{std::static_pointer_cast<MechanicData>(std::make_shared<NoMechanic>())};
    std::weak_ptr<BottomNavbar*> weak = _self;
    auto button = ChoiceButton(*_mechanicsScrollView, mechanicEditor.GetMechanicIcon(none), [weak, type] {
        if (auto self = weak.lock()) (*self)->OnSelectMechanic(*type);
    });
    _mechanics.emplace_back(type, std::move(button));
}

void BottomNavbar::CreateWallsButtons() {
    std::weak_ptr<BottomNavbar*> weak = _self;
    for (const auto type : AllDecorations) {
        auto icon = _decorationRendering ? _decorationRendering->GetIcon(type) : nullptr;
        // The loop's type is captured by value, so each button keeps its own decoration.
        auto button = ChoiceButton(*_decorationsScrollView, std::move(icon), [weak, type] {
            if (auto self = weak.lock()) (*self)->OnSelectDecoration(type);
        });
        _decorations.emplace_back(type, std::move(button));
    }
}

std::shared_ptr<El::ScrollView> BottomNavbar::CreateScrollView() {
    auto view = std::make_shared<El::ScrollView>(El::ScrollViewMode::Horizontal);
    view->SetHorizontalScrollerVisibility(El::ScrollerVisibility::Auto);
    view->SetVerticalScrollerVisibility(El::ScrollerVisibility::Hidden);
    view->AddToClassList("flex-grow");
    // The choices stand side by side, as the horizontal scroller moves them.
    view->ContentContainer()->Style().flexDirection = El::FlexDirection::Row;
    return view;
}

// Only asks for the mode. The mark moves later, when the paint tool reports the change, which
// keeps the bar right also when something else changes the mode.
void BottomNavbar::OnBrushClick() {
    _paint->SetBrushEditMode(BrushEditMode::Cell);
}

void BottomNavbar::OnEraserClick() {
    _paint->SetBrushEditMode(BrushEditMode::Clear);
}

// The shop button stands for the Walls mode, whose panel holds the decorations.
void BottomNavbar::OnShopClick() {
    _paint->SetBrushEditMode(BrushEditMode::Walls);
}

// The marker button stands for the Mechanics mode, whose panel holds the mechanic kinds.
void BottomNavbar::OnMarkerClick() {
    _paint->SetBrushEditMode(BrushEditMode::Mechanics);
}

// The manager is held weakly, so the bar does not keep it alive, and a press after it is gone does
// nothing.
void BottomNavbar::PlayClicked() {
    if (auto manager = _manager.lock()) manager->PlayLevel();
}

// Hides both panels first and then opens at most one, so a change from Walls to Mechanics never
// leaves two open. Clear and Cell open none. The choice marks inside the panels are left alone, so
// a panel opened again still shows its last pick.
void BottomNavbar::UpdateButtons() {
    Kit::SetVisible(*_mechanicsPanel, false);
    Kit::SetVisible(*_decorationsPanel, false);
    switch (_paint->GetBrushEditMode()) {
        case BrushEditMode::Clear:
            ActiveButton("eraser-icon", true);
            break;
        case BrushEditMode::Cell:
            ActiveButton("brush-icon", true);
            break;
        case BrushEditMode::Mechanics:
            Kit::SetVisible(*_mechanicsPanel, true);
            ActiveButton("marker-icon", true);
            break;
        case BrushEditMode::Walls:
            Kit::SetVisible(*_decorationsPanel, true);
            ActiveButton("shopping-cart-icon", true);
            break;
        case BrushEditMode::None:
            // With active false the key does not matter: the mark is taken off every tool button.
            ActiveButton({}, false);
            break;
    }
}

// Sets or clears the mark on each tool button in one pass, so the former tool needs no separate
// reset. With "brush-icon" and true, the brush is marked and the others are cleared.
void BottomNavbar::ActiveButton(const std::string& key, bool active) {
    for (const auto& [icon, button] : _buttons) button->EnableInClassList(ActiveMark, active && icon == key);
}

// Ignored outside the Mechanics mode, so a stray call cannot change what the brush places. The
// address of the argument is stored in the PaintManager, so it must be a typeid result and not a
// shorter-lived object.
void BottomNavbar::OnSelectMechanic(const std::type_info& mechanicType) {
    if (_paint->GetBrushEditMode() != BrushEditMode::Mechanics) return;
    _paint->LevelObjectType = &mechanicType;
    // Compares the type_info objects and not their addresses, since one type may have more than
    // one such object in a program built from several libraries.
    for (const auto& [type, button] : _mechanics)
        button->EnableInClassList(ChosenMark, *type == mechanicType);
}

// The counterpart of OnSelectMechanic for the Walls mode: outside that mode neither the stored
// decoration nor the marks change.
void BottomNavbar::OnSelectDecoration(DecorationType decorationType) {
    if (_paint->GetBrushEditMode() != BrushEditMode::Walls) return;
    _paint->Decoration = decorationType;
    for (const auto& [type, button] : _decorations)
        button->EnableInClassList(ChosenMark, type == decorationType);
}

}  // namespace Game::Quillon::LevelEditor::UI
