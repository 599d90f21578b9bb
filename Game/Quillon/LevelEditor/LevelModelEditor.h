#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/LevelModel.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationType.h"

namespace Game::Quillon::LevelEditor {

// A box of grid cells: position <= p < position + size on x and y.
struct GridBox {
    Engine::Scene::Vec3Int Position;
    Engine::Scene::Vec3Int Size;

    bool Contains(Engine::Scene::Vec2Int p) const {
        return Position.x <= p.x && p.x < Position.x + Size.x && Position.y <= p.y &&
               p.y < Position.y + Size.y;
    }
};

// The one service through which the editor changes the open level: loads a stored level
// into a new model, adds and removes cells and mechanics, moves and resizes, and keeps the
// board's views in step. A board mechanic always stands on a cell; a level that failed to
// load is never offered for saving. Main thread only.
class LevelModelEditor final : public std::enable_shared_from_this<LevelModelEditor>,
                               public Engine::Container::IInjectable {
public:
    using MechanicPtr = LevelModel::MechanicPtr;

    // Takes the view config and the view manager and computes the field and the hand area.
    void Inject(Engine::Container::Injector& injector) override;

    // Replaces the open level. A stored level that cannot be shown whole (a cell given
    // twice, a kind without an editor, an area or decoration outside any field, two ad locks
    // on one cell) fails before the open level is touched; any failure leaves the board
    // unsaveable until a level loads whole.
    Engine::Tasks::Task<> CreateFrom(std::shared_ptr<LevelData> level);
    const std::shared_ptr<LevelModel>& GetLevelModel() const { return _levelModel; }
    // A level loaded whole (or started empty) is open.
    bool CanSave() const { return _levelModel != nullptr && !_loadFailed; }

    std::shared_ptr<EditorCellModel> GetOrCreateCell(Engine::Scene::Vec2Int position);
    void RemoveCell(Engine::Scene::Vec2Int position);
    void ClearMechanicsFromCell(Engine::Scene::Vec2Int position);
    void RemoveMechanic(const MechanicPtr& mechanic);
    // "Editor for {0} not found" for a class without an editor.
    void CreateMechanic(const std::type_info& mechanicType, Engine::Scene::Vec2Int position);
    void CreateDecoration(DecorationType type, Engine::Scene::Vec2Int position);
    // Moves a placed mechanic inside the field. A target the strict placement would refuse
    // fails with its message and leaves the level as it was.
    void ChangePosition(const std::shared_ptr<MechanicData>& data, Engine::Scene::Vec2Int position);
    // Exactly a width by height rectangle of cells about the origin; what stands outside goes.
    void SetGridSize(int width, int height);
    // Makes sure the cell exists.
    void ApplyBrush(Engine::Scene::Vec2Int position) { GetOrCreateCell(position); }
    void UpdateCellViewPosition(const EditorCellModel& cell, Engine::Scene::Vec2Int position);

    const GridBox& FieldBounds() const { return _field; }
    const GridBox& HandBounds() const { return _hand; }
    bool IsInBounds(Engine::Scene::Vec2Int position) const { return _field.Contains(position); }
    bool IsInHandBounds(Engine::Scene::Vec2Int position) const { return _hand.Contains(position); }

    Engine::Runtime::Signal<> OnLevelLoaded;
    Engine::Runtime::Signal<> OnLevelChanged;

private:
    static Engine::Tasks::Task<> Load(std::shared_ptr<LevelModelEditor> self,
                                      std::shared_ptr<LevelData> level);
    // The models of the stored level, checked as a whole against the field and the editors.
    std::vector<MechanicPtr> ReadMechanics(const LevelData& level) const;
    void Clear();
    void Place(const MechanicPtr& mechanic, bool strict);
    void ShowCell(const std::shared_ptr<EditorCellModel>& cell);
    void ShowMechanic(const MechanicPtr& mechanic);
    void RemovePlacedMechanic(const MechanicPtr& mechanic);

    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<EditorViewManager> _viewManager;
    std::shared_ptr<LevelModel> _levelModel;
    GridBox _field;
    GridBox _hand;
    bool _loadFailed = false;
};

}  // namespace Game::Quillon::LevelEditor
