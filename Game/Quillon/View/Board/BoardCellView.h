#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Model/CellModel.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"

namespace Game::Quillon {

class IDestroyAsyncAbility;

// The scene object of one board position: its cell model (none on a hole) and the views of
// the mechanics standing on it, in registration order. Main thread only.
class BoardCellView final : public Engine::Scene::Component {
public:
    const std::shared_ptr<CellModel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<CellModel> model) { _model = std::move(model); }
    const std::vector<MechanicViewPtr>& Views() const { return _views; }
    // The node the mechanic views hang under; the cell's own object when unset.
    std::shared_ptr<Engine::Scene::GameObject> GetRoot() const;
    void SetRoot(std::shared_ptr<Engine::Scene::GameObject> root) { _root = std::move(root); }

    // Parents the view under the root and snaps it onto the cell.
    void AddMechanicView(const MechanicViewPtr& view);
    // Parents the view under the root where it stands (a move in from a neighbour).
    void TransferMechanicView(const MechanicViewPtr& view);
    // Forgets the view; the view itself is untouched.
    void RemoveMechanicView(const MechanicViewPtr& view);
    MechanicViewPtr GetMechanicView(const Game::Interface::Quillon::ICellMechanic& mechanic) const;
    bool HasView(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
        return GetMechanicView(mechanic) != nullptr;
    }
    std::vector<MechanicViewPtr> GetStopBotAffectedView() const;
    void PlayDamageAnimation(const Game::Interface::Quillon::ICellMechanic& mechanic) const;
    // Forgets the mechanic's view at once, plays its destroy sound and effect, and destroys
    // its object, after its destroy animation when it has one. False when the cell holds no
    // view of the mechanic.
    bool TryRemoveMechanicView(const Game::Interface::Quillon::ICellMechanic& mechanic);

private:
    static Engine::Tasks::Task<> DestroyAfterAnimation(std::shared_ptr<IDestroyAsyncAbility> ability,
                                                       std::shared_ptr<Engine::Scene::GameObject> object);
    static void PlayDestroyEffect(IMechanicView& view);

    std::shared_ptr<Engine::Scene::GameObject> _root;
    std::shared_ptr<CellModel> _model;
    std::vector<MechanicViewPtr> _views;
};

}  // namespace Game::Quillon
