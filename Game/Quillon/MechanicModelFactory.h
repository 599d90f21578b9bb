#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/ExternalMechanicData.h"
#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

// Makes the run-time mechanic of one stored level record, by the record's exact class.
class MechanicModelFactory {
public:
    using CellMechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;
    struct ExternalModel {
        CellMechanicPtr mechanic;
        std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic> external;
    };

    // Every stored kind whose record makes its own model.
    static MechanicModelFactory Default();

    template <class TData>
    void Register() {
        _cell[std::type_index(typeid(TData))] = [](const MechanicData& data) -> CellMechanicPtr {
            return static_cast<const TData&>(data).ToModel();
        };
    }
    // An external record: its model is placed at its stored position minus the board origin.
    template <class TData>
    void RegisterExternal() {
        _external[std::type_index(typeid(TData))] = [](const ExternalMechanicData& data,
                                                       Engine::Scene::Vec2Int origin) -> ExternalModel {
            auto model = static_cast<const TData&>(data).ToModel();
            model->SetPosition(model->Position() - origin);
            return {model, model};
        };
    }

    // Null when the record's kind makes no model here.
    CellMechanicPtr Create(const MechanicData& data) const;
    ExternalModel CreateExternal(const ExternalMechanicData& data, Engine::Scene::Vec2Int origin) const;

private:
    std::unordered_map<std::type_index, std::function<CellMechanicPtr(const MechanicData&)>> _cell;
    std::unordered_map<std::type_index,
                       std::function<ExternalModel(const ExternalMechanicData&, Engine::Scene::Vec2Int)>>
        _external;
};

}  // namespace Game::Quillon
