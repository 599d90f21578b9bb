/*
 * Applies edits to the open level's model and its views together, then raises OnLevelChanged.
 * Inject has to run first, since loading, bounds checks and view calls use the config, view
 * manager and field box it sets. CreateFrom checks a stored level, clears the old board through
 * the same removal methods as single edits, then fills a new model and waits for its views. The
 * editing methods do nothing while there is no model. A sized mechanic is one model placed once
 * per covered cell.
 */
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"

namespace Game::Quillon::LevelEditor {

namespace {

using Engine::Scene::Vec2Int;

Vec2Int CoveredSize(const IEditorMechanicModel& mechanic) {
    if (auto area = mechanic.GetMechanicData<AdPlaceLockMechanicData>()) return area->Size;
    if (auto decoration = mechanic.GetMechanicData<DecorationMechanicData>()) return decoration->Size;
    return {1, 1};
}

// The cells a mechanic covers: every cell of an ad-locked area or of a sized decoration,
// x outer and y inner from the record's position; one cell for every other mechanic.
std::vector<Vec2Int> CoveredPoints(const IEditorMechanicModel& mechanic) {
    const Vec2Int size = CoveredSize(mechanic);
    const Vec2Int origin = mechanic.Position();
    // For origin (2, 3) and size 2 by 2 the order is (2, 3), (2, 4), (3, 3), (3, 4). The origin
    // comes first, which Place counts on when it adds the first point without naming it. A size
    // below 1 on either axis gives no points.
    std::vector<Vec2Int> points;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) points.push_back({origin.x + x, origin.y + y});
    }
    return points;
}

bool IsSized(const IEditorMechanicModel& mechanic) {
    return mechanic.GetMechanicData<AdPlaceLockMechanicData>() ||
           mechanic.GetMechanicData<DecorationMechanicData>();
}

std::string StrictRefusal(const IEditorMechanicModel& mechanic, Vec2Int position) {
    return fmt::format("Mechanic of type {} already exists at position ({}, {})",
                       Core::Events::SimpleTypeName(mechanic.MechanicType()), position.x, position.y);
}

template <class T>
Engine::Tasks::Task<> AwaitView(Engine::Tasks::Task<T> task) {
    co_await task;
}

// Views of single edits show up in the background; a failure is logged, not lost.
template <class T>
void ForgetLogged(Engine::Tasks::Task<T> task) {
    if (task.IsCompleted()) {
        if (!task.IsCompletedSuccessfully()) task.Result();
        return;
    }
    AwaitView(std::move(task)).Forget();
}

}  // namespace

void LevelModelEditor::Inject(Engine::Container::Injector& injector) {
    _viewConfig = injector.Get<LevelEditorViewConfig>();
    _viewManager = injector.Get<EditorViewManager>();
    // Halves round down, so a field 9 wide spans x from -4 to 4 and one 8 wide spans -4 to 3.
    const Vec2Int field = _viewConfig->MaxFieldSize;
    const Vec2Int hand = _viewConfig->HandOffset;
    _field = {{-static_cast<int>(std::floor(field.x / 2.0)), -static_cast<int>(std::floor(field.y / 2.0)), 0},
              {field.x, field.y, 1}};
    // A HandOffset of (3, 2) gives x from -3 to 3 and y from -2 to 1; the width follows the offset
    // while the height stays 4.
    _hand = {{-hand.x, -hand.y, 0}, {2 * hand.x + 1, 4, 1}};
}

// Not a coroutine itself, so a null level throws straight at the caller. Load receives a shared
// pointer to the editor, which keeps it alive while view tasks are pending; the editor must
// therefore be owned by a shared_ptr.
Engine::Tasks::Task<> LevelModelEditor::CreateFrom(std::shared_ptr<LevelData> level) {
    if (!level) throw std::invalid_argument("[LevelModelEditor] a level to load is required");
    return Load(shared_from_this(), std::move(level));
}

std::vector<LevelModelEditor::MechanicPtr> LevelModelEditor::ReadMechanics(const LevelData& level) const {
    std::unordered_set<Vec2Int, GridPositionHash> cells;
    for (const CellData& cell : level.Cells) {
        if (!cells.insert(cell.Position).second)
            throw std::invalid_argument(
                fmt::format("The cell ({}, {}) is given twice", cell.Position.x, cell.Position.y));
    }
    std::vector<MechanicPtr> mechanics;
    for (const auto& data : level.Mechanics) {
        if (data) mechanics.push_back(std::make_shared<EditorMechanicModel>(data));
    }
    for (const auto& data : level.ExternalMechanics) {
        if (data) mechanics.push_back(std::make_shared<EditorMechanicModel>(data));
    }
    // A scratch model refuses what the strict placement would, before the open level goes.
    LevelModel scratch;
    for (const auto& mechanic : mechanics) {
        // Called for its failure on a kind without an editor; the result is not used.
        _viewConfig->GetMechanicEditor(*mechanic);
        if (!IsSized(*mechanic)) continue;
        const Vec2Int size = CoveredSize(*mechanic), origin = mechanic->Position();
        // Works in 64 bits because the far edge may pass the int range: start 2147483646 with
        // extent 3 ends at 2147483648 and is refused, while extent 2 still fits.
        const auto beyond = [](int start, int extent) {
            return static_cast<std::int64_t>(start) + extent - 1 > std::numeric_limits<int>::max();
        };
        if (size.x < 1 || size.y < 1 || size.x > _field.Size.x || size.y > _field.Size.y ||
            beyond(origin.x, size.x) || beyond(origin.y, size.y))
            throw std::invalid_argument(fmt::format("{} at ({}, {}) does not fit the field",
                                                    mechanic->ToString(), origin.x, origin.y));
        // Only ad locks enter the scratch model, so the clash found here is between two of them;
        // decorations are not compared with anything.
        if (mechanic->GetMechanicData<AdPlaceLockMechanicData>()) {
            for (Vec2Int point : CoveredPoints(*mechanic)) scratch.AddMechanic(point, mechanic);
        }
    }
    return mechanics;
}

Engine::Tasks::Task<> LevelModelEditor::Load(std::shared_ptr<LevelModelEditor> self,
                                             std::shared_ptr<LevelData> level) {
    std::vector<MechanicPtr> mechanics;
    try {
        // Runs before Clear, so a refused level leaves the old board standing; the flag still goes
        // up, and CanSave turns false for that old level too.
        mechanics = self->ReadMechanics(*level);
    } catch (const std::exception& error) {
        self->_loadFailed = true;
        Engine::Log::Error(fmt::format("[LevelModelEditor] The level cannot be loaded: {}", error.what()));
        throw;
    }
    // Raised before the first change and lowered only at the very end, so an exception from any
    // step between leaves the board unsaveable.
    self->_loadFailed = true;
    self->Clear();
    auto model = std::make_shared<LevelModel>();
    model->SetData(level, self->_viewConfig->CellSize, {0.f, 0.f});
    // Set before the mechanics are added, since Place writes to _levelModel and not to the local
    // model.
    self->_levelModel = model;
    self->_viewManager->SetLayout(model->GetLayout());

    std::vector<Engine::Tasks::Task<EditorViewManager::ObjectViewPtr>> cellViews;
    for (const CellData& data : level->Cells) {
        auto cell = std::make_shared<EditorCellModel>(data);
        model->AddCell(cell);
        cellViews.push_back(self->_viewManager->CreateView(cell));
    }
    std::vector<Engine::Tasks::Task<EditorViewManager::MechanicViewPtr>> mechanicViews;
    for (const auto& mechanic : mechanics) {
        self->Place(mechanic, true);
        mechanicViews.push_back(self->_viewManager->CreateMechanicView(mechanic));
    }
    // All views are requested before the first wait. A failure here leaves the new model open with
    // _loadFailed still set.
    try {
        for (auto& task : cellViews) co_await task;
        for (auto& task : mechanicViews) co_await task;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("[LevelModelEditor] The level was loaded only in part: {}", error.what()));
        throw;
    }
    // Another CreateFrom may have replaced the model during the waits. This load then ends
    // quietly: lowering the flag or raising the signals would announce a level that is no longer
    // open.
    if (self->_levelModel != model) co_return;
    self->_loadFailed = false;
    self->OnLevelLoaded();
    self->OnLevelChanged();
}

void LevelModelEditor::Clear() {
    if (!_levelModel) return;
    const auto model = _levelModel;
    std::vector<Vec2Int> cells;
    for (const auto& cell : model->CellModels()) cells.push_back(cell->Position());
    for (Vec2Int position : cells) RemoveCell(position);
    // Board-wide mechanics, and any left off the cells.
    std::vector<MechanicPtr> rest;
    // A sized mechanic has one placement per covered cell; the search keeps it from being listed,
    // and removed, twice.
    for (const auto& placement : model->Placements()) {
        if (std::find(rest.begin(), rest.end(), placement.MechanicModel) == rest.end())
            rest.push_back(placement.MechanicModel);
    }
    for (const auto& mechanic : rest) RemoveMechanic(mechanic);
}

// Strict placement offers each point of an ad lock to AddMechanic, which may refuse it. Otherwise
// the first point goes through AddMechanic and the rest become extra placements: a 2 by 2
// decoration makes one AddMechanic call and three AddPlacement calls. Decorations go this way even
// when strict is true.
void LevelModelEditor::Place(const MechanicPtr& mechanic, bool strict) {
    if (!IsSized(*mechanic)) {
        _levelModel->AddMechanic(mechanic);
        return;
    }
    const bool area = mechanic->GetMechanicData<AdPlaceLockMechanicData>() != nullptr;
    bool first = true;
    for (Vec2Int point : CoveredPoints(*mechanic)) {
        if (area && strict)
            _levelModel->AddMechanic(point, mechanic);
        else if (first)
            _levelModel->AddMechanic(mechanic);
        else
            _levelModel->AddPlacement(point, mechanic);
        first = false;
    }
}

void LevelModelEditor::ShowCell(const std::shared_ptr<EditorCellModel>& cell) {
    ForgetLogged(_viewManager->CreateView(cell));
}

void LevelModelEditor::ShowMechanic(const MechanicPtr& mechanic) {
    ForgetLogged(_viewManager->CreateMechanicView(mechanic));
}

std::shared_ptr<EditorCellModel> LevelModelEditor::GetOrCreateCell(Vec2Int position) {
    if (!_levelModel) return nullptr;
    if (auto cell = _levelModel->TryGetCell(position)) return cell;
    auto cell = std::make_shared<EditorCellModel>(CellData{position});
    _levelModel->AddCell(cell);
    ShowCell(cell);
    OnLevelChanged();
    return cell;
}

void LevelModelEditor::RemoveCell(Vec2Int position) {
    if (!_levelModel) return;
    const auto self = shared_from_this();
    const auto cell = _levelModel->TryGetCell(position);
    if (!cell) return;
    _viewManager->RemoveView(*cell);
    _levelModel->RemoveCell(*cell);
    // Copied because removal changes the model's own list. RemovePlacedMechanic raises no signal,
    // so a cell with three mechanics still reports one change.
    std::vector<MechanicPtr> placed;
    for (const auto& mechanic : _levelModel->GetMechanics(position)) placed.push_back(mechanic);
    for (const auto& mechanic : placed) RemovePlacedMechanic(mechanic);
    OnLevelChanged();
}

void LevelModelEditor::ClearMechanicsFromCell(Vec2Int position) {
    if (!_levelModel) return;
    const auto self = shared_from_this();
    std::vector<MechanicPtr> placed;
    for (const auto& mechanic : _levelModel->GetMechanics(position)) placed.push_back(mechanic);
    for (const auto& mechanic : placed) RemoveMechanic(mechanic);
}

// Expects an open level and a mechanic that is not null; the callers see to this and raise the
// signal.
void LevelModelEditor::RemovePlacedMechanic(const MechanicPtr& mechanic) {
    _viewManager->RemoveMechanicView(*mechanic);
    _levelModel->RemoveMechanic(mechanic);
}

void LevelModelEditor::RemoveMechanic(const MechanicPtr& mechanic) {
    if (!_levelModel || !mechanic) return;
    RemovePlacedMechanic(mechanic);
    OnLevelChanged();
}

void LevelModelEditor::CreateMechanic(const std::type_info& mechanicType, Vec2Int position) {
    if (!_levelModel || _levelModel->HasMechanic(position, mechanicType)) return;
    // Looked up before GetOrCreateCell, so a class without an editor fails before a cell is added.
    const auto& editor = _viewConfig->GetMechanicEditor(mechanicType);
    auto mechanic = editor->CreateMechanicModel(DefaultMechanicParams(position));
    // Board-wide mechanics go only where there is no cell.
    if (mechanic->IsExternal()) {
        if (_levelModel->HasCell(position)) return;
    } else {
        GetOrCreateCell(position);
    }
    Place(mechanic, false);
    ShowMechanic(mechanic);
    OnLevelChanged();
}

void LevelModelEditor::CreateDecoration(DecorationType type, Vec2Int position) {
    if (!_levelModel || _levelModel->GetMechanic<DecorationMechanic>(position)) return;
    const auto& editor = _viewConfig->GetMechanicEditor(typeid(DecorationMechanic));
    GetOrCreateCell(position);
    auto mechanic = editor->CreateMechanicModel(DecorationMechanicParams(type, position));
    Place(mechanic, false);
    ShowMechanic(mechanic);
    OnLevelChanged();
}

void LevelModelEditor::ChangePosition(const std::shared_ptr<MechanicData>& data, Vec2Int position) {
    if (!_levelModel || !data || !IsInBounds(position)) return;
    const auto mechanic = _levelModel->GetMechanic(data);
    if (!mechanic) return;
    // The target is tried first: a refused move leaves the mechanic where it stood.
    const Vec2Int from = data->Position;
    // CoveredPoints reads the position from the record, so the target is written just long enough
    // to get the points and is put back before the check below can throw.
    data->Position = position;
    const auto targets = CoveredPoints(*mechanic);
    data->Position = from;
    for (Vec2Int point : targets) {
        if (!_levelModel->CanPlace(point, *mechanic)) throw std::logic_error(StrictRefusal(*mechanic, point));
    }
    const auto self = shared_from_this();
    // Listeners hear OnLevelChanged here, and again for each cell created below, while the
    // mechanic is off the board.
    RemoveMechanic(mechanic);
    data->Position = position;
    // The runtime mechanic was built from the record's old position, so it is rebuilt before it is
    // placed.
    mechanic->Refresh();
    for (Vec2Int point : targets) {
        if (!mechanic->IsExternal()) GetOrCreateCell(point);
    }
    Place(mechanic, true);
    ShowMechanic(mechanic);
    OnLevelChanged();
}

void LevelModelEditor::SetGridSize(int width, int height) {
    if (!_levelModel) return;
    const auto self = shared_from_this();
    // The upper limit is exclusive: width 5 gives x from -2 to 2, width 4 gives -2 to 1. A width
    // or height of 0 leaves nothing inside, so the existing cells are all removed.
    const int minX = -static_cast<int>(std::floor(width / 2.0)),
              maxX = static_cast<int>(std::ceil(width / 2.0));
    const int minY = -static_cast<int>(std::floor(height / 2.0)),
              maxY = static_cast<int>(std::ceil(height / 2.0));
    const auto inside = [&](Vec2Int p) { return minX <= p.x && p.x < maxX && minY <= p.y && p.y < maxY; };
    for (int x = minX; x < maxX; ++x) {
        for (int y = minY; y < maxY; ++y) GetOrCreateCell({x, y});
    }
    std::vector<Vec2Int> outside;
    for (const auto& cell : _levelModel->CellModels()) {
        if (!inside(cell->Position())) outside.push_back(cell->Position());
    }
    for (Vec2Int position : outside) RemoveCell(position);
    // A board mechanic never stands without a cell.
    std::vector<MechanicPtr> stray;
    // Catches mechanics with a covered point outside where no cell stood. One such point is
    // enough: a decoration over columns 2 and 3 goes whole when the last column is 2.
    for (const auto& placement : _levelModel->Placements()) {
        if (!placement.MechanicModel->IsExternal() && !inside(placement.Position) &&
            std::find(stray.begin(), stray.end(), placement.MechanicModel) == stray.end())
            stray.push_back(placement.MechanicModel);
    }
    for (const auto& mechanic : stray) RemoveMechanic(mechanic);
}

// Moves only the view; the cell model keeps its position. A cell without a view is left alone.
void LevelModelEditor::UpdateCellViewPosition(const EditorCellModel& cell, Vec2Int position) {
    if (!_levelModel) return;
    EditorViewManager::ObjectViewPtr view;
    if (_viewManager->TryGetView(cell, view))
        view->GetTransform()->SetPosition(_levelModel->GetLayout().GridToWorld(position));
}

}  // namespace Game::Quillon::LevelEditor
