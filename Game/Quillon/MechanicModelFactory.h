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

    // Every stored external kind; cell records make their own model (ToCellMechanic).
    static MechanicModelFactory Default();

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
    static CellMechanicPtr Create(const MechanicData& data) { return data.ToCellMechanic(); }
    ExternalModel CreateExternal(const ExternalMechanicData& data, Engine::Scene::Vec2Int origin) const;

private:
    std::unordered_map<std::type_index,
                       std::function<ExternalModel(const ExternalMechanicData&, Engine::Scene::Vec2Int)>>
        _external;
};

}  // namespace Game::Quillon
