/*
 * Builds the property windows for durability, for mechanics that cover a rectangle of cells, and
 * for teleport groups. Simple values go straight from a field's callback into the record, while
 * position and size pass through the level editor, which may refuse them, and are then read back
 * from the record. Changes to a decoration's type or a teleport's group also refresh the matching
 * board view. The windows fill their fields in BeforeShow without notifying, so opening one does
 * not count as an edit. Those that use the editor or the views receive them in Inject, which has
 * to come before such edits can take effect.
 */
#include "Game/Quillon/LevelEditor/UI/Mechanics/MechanicWindows.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/UISolution/VisualElementExtension.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicResize.h"

namespace Game::Quillon::LevelEditor {

namespace Ui = Core::UISolution::VisualElementExtension;
using Engine::Scene::Vec2Int;

namespace {

// The order is part of the stored data: a name's index is cast to TeleportMechanicGroupType, so
// picking "Group2" stores the value 1. Inserting or reordering names would change what existing
// records show.
const std::vector<std::string>& GroupNames() {
    static const std::vector<std::string> names{"Group1", "Group2", "Group3"};
    return names;
}

}  // namespace

template <class TModel>
DurabilityWindow<TModel>::DurabilityWindow(std::shared_ptr<El::VisualElement> root, const std::string& title)
    : PropertyWindow<TModel>(std::move(root), title) {
    auto content = Ui::AddEmpty(this->Body());
    _durability = Ui::Add(*content, "Durability", 0, this->Guarded([this](int value) {
        if (const auto record = this->Record()) record->Durability = value;
    }));
}

// Without a record the field keeps its previous value, and the edit callback likewise writes
// nothing.
template <class TModel>
void DurabilityWindow<TModel>::BeforeShow() {
    if (const auto record = this->Record()) _durability->SetValueWithoutNotify(record->Durability);
}

// Explicit instantiations, needed because the template's members are defined only in this source
// file; the box and carpet windows link against these two.
template class DurabilityWindow<BoxMechanicWindowModel>;
template class DurabilityWindow<CarpetMechanicWindowModel>;

template <class TModel, class TView>
SizedMechanicWindow<TModel, TView>::SizedMechanicWindow(std::shared_ptr<El::VisualElement> root,
                                                        const std::string& title)
    : PropertyWindow<TModel>(std::move(root), title) {
    _content = Ui::AddEmpty(this->Body());
    _content->AddToClassList("vertical-layout");
    _position = Ui::Add(*_content, "Position:", Vec2Int{},
                        this->Guarded([this](Vec2Int value) { ChangePosition(value); }));
    _size = Ui::Add(*_content, "Size:", Vec2Int{1, 1},
                    this->Guarded([this](Vec2Int value) { ChangeSize(value); }));
    _position->AddToClassList("vector2-field-horizontal");
    _size->AddToClassList("vector2-field-horizontal");
}

// ChangePosition needs the editor and ChangeSize needs both objects; while one they need is null,
// they return without touching the record.
template <class TModel, class TView>
void SizedMechanicWindow<TModel, TView>::Inject(Engine::Container::Injector& injector) {
    _modelEditor = injector.Get<LevelModelEditor>();
    _viewManager = injector.Get<EditorViewManager>();
}

template <class TModel, class TView>
void SizedMechanicWindow<TModel, TView>::BeforeShow() {
    const auto record = this->Record();
    if (!record) return;
    _position->SetValueWithoutNotify(record->Position);
    _size->SetValueWithoutNotify(record->Size);
    // The ranges are set on the first showing that has both a record and an editor. Both ends are
    // inclusive: a field at (-5, -5) of size 10 by 8 allows positions from (-5, -5) to (4, 2) and
    // sizes from (1, 1) to (10, 8).
    if (_limited || !_modelEditor) return;
    _limited = true;
    const GridBox& field = _modelEditor->FieldBounds();
    const Vec2Int min{field.Position.x, field.Position.y};
    Ui::SetRangeValidation(*_position, min, {min.x + field.Size.x - 1, min.y + field.Size.y - 1});
    Ui::SetRangeValidation(*_size, {1, 1}, {field.Size.x, field.Size.y});
}

// Asks the editor to move the record, then shows whatever position the record ended up with. If a
// move from (2, 2) to (3, 2) is refused, the field returns to (2, 2).
template <class TModel, class TView>
void SizedMechanicWindow<TModel, TView>::ChangePosition(Vec2Int position) {
    const auto record = this->Record();
    // The local copies of the record and the editor keep both alive through the call, even if this
    // window is destroyed during it.
    const auto editor = _modelEditor;
    if (!record || !editor) return;
    const auto alive = this->Lifetime();
    try {
        editor->ChangePosition(record, position);
    } catch (const std::logic_error& refused) {
        Engine::Log::Warning(fmt::format("[MechanicWindow] {}", refused.what()));
    }
    // The move can lead to this window being destroyed, so no member may be touched until this
    // check has passed. The token must be taken before the call, while the window certainly
    // exists.
    if (alive.expired()) return;
    _position->SetValueWithoutNotify(record->Position);
}

// Follows the same pattern as ChangePosition, but resizing also involves the mechanic's view, so
// the view manager is required and held locally too. TView tells ResizeMechanic which kind of view
// to work with.
template <class TModel, class TView>
void SizedMechanicWindow<TModel, TView>::ChangeSize(Vec2Int size) {
    const auto record = this->Record();
    const auto editor = _modelEditor;
    const auto views = _viewManager;
    if (!record || !editor || !views) return;
    const auto alive = this->Lifetime();
    ResizeMechanic<TView>(*editor, *views, record, size);
    if (alive.expired()) return;
    _size->SetValueWithoutNotify(record->Size);
}

// Each pair ties a window model to its editor view type; a new sized mechanic needs its own line
// here to link.
template class SizedMechanicWindow<AdPlaceLockMechanicWindowModel, AdPlaceLockEditorMechanicView>;
template class SizedMechanicWindow<DecorationMechanicWindowModel, DecorationEditorMechanicView>;

AdPlaceLockMechanicWindow::AdPlaceLockMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : SizedMechanicWindow(std::move(root), "Ad Place Lock Mechanic") {}

DecorationMechanicWindow::DecorationMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : SizedMechanicWindow(std::move(root), "Decoration Mechanic") {
    Content().AddToClassList("flex-grow");
    Ui::SetVisible(Footer(), false);
    Ui::AddSeparator(Content());
    _icons = El::Make<El::ListView>();
    _icons->SetMakeItem([] { return El::Make<El::Image>(); });
    // The config is read when a row is bound, not when the window is built, because Inject sets it
    // after construction. The index is checked against the config's current entries, and a row
    // outside them keeps the sprite it had.
    _icons->SetBindItem(Guarded([this](El::VisualElement& row, int index) {
        auto* image = dynamic_cast<El::Image*>(&row);
        if (!image || !_rendering) return;
        const auto& entries = _rendering->DecorationViews();
        if (index >= 0 && index < static_cast<int>(entries.size()))
            image->SetSprite(entries[static_cast<std::size_t>(index)].Icon);
    }));
    _icons->SetSelectionType(El::SelectionType::Single);
    _icons->SetFixedItemHeight(150.f);
    _icons->SetVirtualizationMethod(El::CollectionVirtualizationMethod::FixedHeight);
    _icons->SetFocusable(false);
    _icons->AddToClassList("flex-grow");
    _icons->AddToClassList("align_center");
    // With rows of 150 pixels, this height shows five full rows, 750 pixels, before the list has
    // to scroll.
    _icons->GetScrollView().Style().maxHeight = El::Length::Px(760.f);
    // An empty selection is ignored, so clearing the list leaves the stored type as it is.
    _icons->AddSelectionChanged(Guarded([this](const std::vector<int>& selected) {
        if (!_filling && !selected.empty()) ChangeType(selected.back());
    }));
    Content().Add(_icons);
}

// The base call must come first, since the fallback below reads the view manager that it sets. A
// config registered in the injector takes precedence over the view manager's.
void DecorationMechanicWindow::Inject(Engine::Container::Injector& injector) {
    SizedMechanicWindow::Inject(injector);
    _rendering = injector.TryGet<DecorationRenderingConfig>();
    if (!_rendering) _rendering = _viewManager->DecorationConfig();
}

void DecorationMechanicWindow::BeforeShow() {
    SizedMechanicWindow::BeforeShow();
    const auto record = Record();
    if (!record) return;
    // The flag stops the selection callback from treating the list calls below as a user's choice,
    // which would write the type and refresh the view on every opening.
    _filling = true;
    _icons->SetItemCount(_rendering ? static_cast<int>(_rendering->DecorationViews().size()) : 0);
    const int type = static_cast<int>(record->Type);
    // A type without an image selects nothing: with four images, types 0 to 3 select their row,
    // while type 4 leaves the list unselected and the record unchanged.
    _icons->SetSelection(type < _icons->ItemCount() ? std::vector<int>{type} : std::vector<int>{});
    _filling = false;
}

// The list index is cast directly to DecorationType, so the order of the config's entries must
// match the enum. The type is stored even when no level or view is available to refresh.
void DecorationMechanicWindow::ChangeType(int index) {
    const auto record = Record();
    if (!record) return;
    record->Type = static_cast<DecorationType>(index);
    if (!_viewManager || !_modelEditor || !_modelEditor->GetLevelModel()) return;
    // Only the view of this very record: a window left over from a replaced level
    // touches no other wall.
    const auto mechanic = _modelEditor->GetLevelModel()->GetMechanic(record);
    // The lookup goes by cell, and another mechanic's view may stand there, which is why the model
    // is compared as well. Without a config the view is handed a null icon.
    std::shared_ptr<DecorationEditorMechanicView> view;
    if (mechanic && _viewManager->TryGetMechanicView(record->Position, view) && view->GetModel() == mechanic)
        view->RefreshIcon(_rendering ? _rendering->GetIcon(record->Type) : nullptr);
}

TeleportMechanicWindow::TeleportMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : PropertyWindow(std::move(root), "Teleport Mechanic") {
    auto content = Ui::AddEmpty(Body());
    content->AddToClassList("vertical-layout");
    Body().Style().minHeight = El::Length::Px(200.f);
    Body().Style().minWidth = El::Length::Px(300.f);
    Ui::SetVisible(Footer(), false);
    // The group is written before the view is refreshed, so the view can pick up the new value. A
    // negative index means no choice and is ignored. The view found at the record's cell is
    // refreshed only if its model holds this very record.
    _group = Ui::Add(*content, "Group:", GroupNames().front(), GroupNames(),
                     this->Guarded([this](int index, const std::string&) {
                         const auto record = Record();
                         if (!record || index < 0) return;
                         record->GroupType = static_cast<TeleportMechanicGroupType>(index);
                         std::shared_ptr<TeleportEditorMechanicView> view;
                         if (_viewManager && _viewManager->TryGetMechanicView(record->Position, view) &&
                             view->GetModel() && view->GetModel()->Data() == record)
                             view->Refresh();
                     }));
}

void TeleportMechanicWindow::Inject(Engine::Container::Injector& injector) {
    _viewManager = injector.Get<EditorViewManager>();
}

// A group outside the known names shows the first name without altering the record: a stored 7
// displays "Group1" and stays 7 until a choice is made. The unsigned cast turns a negative value
// into a huge one, so a single comparison covers both ends.
void TeleportMechanicWindow::BeforeShow() {
    const auto record = Record();
    if (!record) return;
    const auto group = static_cast<std::size_t>(record->GroupType);
    _group->SetValueWithoutNotify(group < GroupNames().size() ? GroupNames()[group] : GroupNames().front());
}

}  // namespace Game::Quillon::LevelEditor
