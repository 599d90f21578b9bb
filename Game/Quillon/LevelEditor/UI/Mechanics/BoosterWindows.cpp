/*
 * Builds the property windows for the booster mechanics, plus a smaller one for a duration and a
 * cooldown. The template's constructor creates the shared fields, and the derived constructors
 * then append their own through AddOwnContent. Showing a window copies the stored values into the
 * fields without raising change callbacks; later edits flow back through callbacks that look up
 * the current data and do nothing when there is none. UpdateView keeps the enabled state of
 * dependent fields in step with the toggles. Hiding settles the respawn cell a last time from the
 * Random toggle.
 */
#include "Game/Quillon/LevelEditor/UI/Mechanics/BoosterWindows.h"

#include "Core/UISolution/VisualElementExtension.h"
#include "Engine/Container/Injector.h"

namespace Game::Quillon::LevelEditor {

namespace Ui = Core::UISolution::VisualElementExtension;
using Engine::Scene::Vec2Int;

// The callbacks ask Booster() for the data at the moment of an edit instead of capturing it here,
// so building the window needs no data.
template <class TModel>
BoosterMechanicWindowOf<TModel>::BoosterMechanicWindowOf(std::shared_ptr<El::VisualElement> root,
                                                         const std::string& title)
    : PropertyWindow<TModel>(std::move(root), title) {
    auto content = Ui::AddEmpty(this->Body());
    Ui::AddToClassList(*content, {"vertical-layout", "flex-grow"});
    // UpdateView reads the fixed flag back from the data, not from the toggle, so the value has to
    // be stored before that call.
    _fixed = Ui::Add(*content, "Fixed Position", false, this->Guarded([this](bool value) {
        if (const auto data = Booster()) data->SetFixedPosition(value);
        UpdateView();
    }));
    Ui::AddLabel(*content, "Spawn Position:");
    auto spawnRow = Ui::AddEmpty(*content);
    Ui::AddToClassList(*spawnRow, {"horizontal-layout", "content-space-between"});
    // No flag is stored for Random: BeforeShow derives it from an empty list of respawn positions,
    // and BeforeHide turns it back into a removed or added cell.
    _random = Ui::Add(*spawnRow, "Random", false, this->Guarded([this](bool) { UpdateView(); }));
    Ui::AddLabel(*spawnRow, "|");
    _position = Ui::Add(*spawnRow, "", Vec2Int{}, this->Guarded([this](Vec2Int cell) {
        const auto data = Booster();
        if (!data) return;
        Highlight(cell);
        data->AddRespawnPosition(cell);
    }));
    _position->AddToClassList("vector2-field-horizontal");
    _respawnDelay = Ui::Add(*content, "Respawn Delay", 0, this->Guarded([this](int value) {
        if (const auto data = Booster()) data->SetRespawnDelay(value);
    }));
    auto limitRow = Ui::AddEmpty(*content);
    Ui::AddToClassList(*limitRow, {"horizontal-layout", "content-space-between"});
    _respawnLimit = Ui::Add(*limitRow, "Respawn Limit", 0, this->Guarded([this](int value) {
        if (const auto data = Booster()) data->SetRespawnLimit(value);
    }));
    _infinite = Ui::Add(*limitRow, "Infinite", false, this->Guarded([this](bool value) {
        if (const auto data = Booster()) data->SetInfinite(value);
        UpdateView();
    }));
    Ui::AddSeparator(*content);
}

// Must run before the first showing for the cell range and the selector to work; BeforeShow and
// Highlight skip those parts while the pointers are null.
template <class TModel>
void BoosterMechanicWindowOf<TModel>::Inject(Engine::Container::Injector& injector) {
    _modelEditor = injector.Get<LevelModelEditor>();
    _viewManager = injector.Get<EditorViewManager>();
}

// Derived constructors call this after the shared constructor has finished, which is what places
// their fields last. The returned reference relies on the body keeping the new child alive.
template <class TModel>
El::VisualElement& BoosterMechanicWindowOf<TModel>::AddOwnContent() {
    return *Ui::AddEmpty(this->Body());
}

// Fills the fields with SetValueWithoutNotify, because a notifying set would run the edit
// callbacks and write the values straight back into the data.
template <class TModel>
void BoosterMechanicWindowOf<TModel>::BeforeShow() {
    const auto data = Booster();
    if (!data) return;
    _infinite->SetValueWithoutNotify(data->GetInfinite());
    _fixed->SetValueWithoutNotify(data->GetFixedPosition());
    _respawnDelay->SetValueWithoutNotify(data->GetRespawnDelay());
    // Only the first stored cell is shown. With positions (2, 3) and (4, 1), Random is off and the
    // field reads (2, 3); with no positions, Random is on and the selector is not moved.
    if (data->GetRespawnPositions().empty()) {
        _random->SetValueWithoutNotify(true);
    } else {
        const Vec2Int first = data->GetRespawnPositions().front();
        _random->SetValueWithoutNotify(false);
        _position->SetValueWithoutNotify(first);
        Highlight(first);
    }
    _respawnLimit->SetValueWithoutNotify(data->GetRespawnLimit());
    // The limits are inclusive and set once per window, hence the minus one: a field at (-5, -5)
    // of size 10 by 8 allows x from -5 to 4 and y from -5 to 2. Without an editor the flag stays
    // false, so a later showing tries again.
    if (!_limited && _modelEditor) {
        _limited = true;
        const GridBox& field = _modelEditor->FieldBounds();
        const Vec2Int min{field.Position.x, field.Position.y};
        Ui::SetRangeValidation(*_position, min, {min.x + field.Size.x - 1, min.y + field.Size.y - 1});
    }
    // Has to follow the filling above, since it reads the Random and Infinite toggles.
    UpdateView();
    FillOwn();
}

// Covers the case where the cell field was never edited: unticking Random and closing with (2, 3)
// in the field stores (2, 3) here. With Random ticked, the cell in the field is removed instead,
// and if that empties the list the next showing ticks Random again.
template <class TModel>
void BoosterMechanicWindowOf<TModel>::BeforeHide() {
    const auto data = Booster();
    if (!data) return;
    if (_random->Value())
        data->RemoveRespawnPosition(_position->Value());
    else
        data->AddRespawnPosition(_position->Value());
}

// A fixed booster has both Random and the cell disabled; otherwise the cell is editable only while
// Random is off. Disabling a field leaves its value alone, so BeforeHide still reads the cell from
// it.
template <class TModel>
void BoosterMechanicWindowOf<TModel>::UpdateView() {
    const auto data = Booster();
    if (!data) return;
    const bool movable = !data->GetFixedPosition();
    _random->SetEnabled(movable);
    _position->SetEnabled(movable && !_random->Value());
    _respawnLimit->SetEnabled(!_infinite->Value());
}

// Converting a cell to a world position needs the layout of an open level, so without one the
// selector stays where it is.
template <class TModel>
void BoosterMechanicWindowOf<TModel>::Highlight(Vec2Int cell) {
    if (!_viewManager || !_modelEditor || !_modelEditor->GetLevelModel()) return;
    _viewManager->SetSelectorPosition(_modelEditor->GetLevelModel()->GetLayout().GridToWorld(cell));
}

// The template's members are defined in this source file, so each model used with it needs a line
// here; a new booster window without one would fail to link.
template class BoosterMechanicWindowOf<SpeedUpMechanicWindowModel>;
template class BoosterMechanicWindowOf<PaintBucketMechanicWindowModel>;
template class BoosterMechanicWindowOf<StopBlockersWindowModel>;
template class BoosterMechanicWindowOf<StopBotMechanicWindowModel>;

SpeedUpMechanicWindow::SpeedUpMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : BoosterMechanicWindowOf(std::move(root), "SpeedUpMechanicWindow") {
    auto& own = AddOwnContent();
    _cellCount = Ui::Add(own, "SpeedUpCellCount", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->SpeedUpCellCount = value;
    }));
    _percent = Ui::Add(own, "SpeedUpPercent", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->SpeedUpPercent = value;
    }));
}

// Called at the end of BeforeShow, which has already returned if there is no booster data. The
// same holds for the other FillOwn overrides.
void SpeedUpMechanicWindow::FillOwn() {
    _cellCount->SetValueWithoutNotify(Record()->SpeedUpCellCount);
    _percent->SetValueWithoutNotify(Record()->SpeedUpPercent);
}

PaintBucketMechanicWindow::PaintBucketMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : BoosterMechanicWindowOf(std::move(root), "PaintBucketMechanic") {
    _radius = Ui::Add(AddOwnContent(), "PaintBucketRadius", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->Radius = value;
    }));
}

void PaintBucketMechanicWindow::FillOwn() {
    _radius->SetValueWithoutNotify(Record()->Radius);
}

StopBlockersWindow::StopBlockersWindow(std::shared_ptr<El::VisualElement> root)
    : BoosterMechanicWindowOf(std::move(root), "StopBlockersWindow") {
    _duration = Ui::Add(AddOwnContent(), "Duration", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->Duration = value;
    }));
}

void StopBlockersWindow::FillOwn() {
    _duration->SetValueWithoutNotify(Record()->Duration);
}

StopBotMechanicWindow::StopBotMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : BoosterMechanicWindowOf(std::move(root), "StopBotMechanic") {
    _duration = Ui::Add(AddOwnContent(), "Duration", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->Duration = value;
    }));
}

void StopBotMechanicWindow::FillOwn() {
    _duration->SetValueWithoutNotify(Record()->Duration);
}

// Derives from PropertyWindow directly, so it has no respawn settings and needs no Inject or
// BeforeHide of its own.
AdFieldSlowerMechanicWindow::AdFieldSlowerMechanicWindow(std::shared_ptr<El::VisualElement> root)
    : PropertyWindow(std::move(root), "Ad Field Slower Mechanic") {
    auto content = Ui::AddEmpty(Body());
    content->AddToClassList("vertical-layout");
    Body().Style().minHeight = El::Length::Px(200.f);
    Body().Style().minWidth = El::Length::Px(300.f);
    Ui::SetVisible(Footer(), false);
    _duration = Ui::Add(*content, "Duration", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->Duration = value;
    }));
    _cooldown = Ui::Add(*content, "Cooldown", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->Cooldown = value;
    }));
}

void AdFieldSlowerMechanicWindow::BeforeShow() {
    const auto record = Record();
    if (!record) return;
    _duration->SetValueWithoutNotify(record->Duration);
    _cooldown->SetValueWithoutNotify(record->Cooldown);
}

}  // namespace Game::Quillon::LevelEditor
