#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/Data/ExternalMechanicData.h"
#include "Game/Quillon/Data/MechanicData.h"

namespace Game::Quillon::LevelEditor {

// One placed mechanic of the editor: the stored record the level lists (so a property
// window edits the level directly) and a runtime mechanic built from it. A board-wide
// record (one of the level's external list) has no cell mechanic but an external one.
class IEditorMechanicModel {
public:
    virtual ~IEditorMechanicModel() = default;

    // Null for a board-wide record.
    virtual const std::shared_ptr<MechanicData>& Data() const = 0;
    // Null for a record that stands on a cell.
    virtual const std::shared_ptr<ExternalMechanicData>& ExternalData() const = 0;
    virtual const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& Mechanic() const = 0;
    virtual const std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>& ExternalMechanic()
        const = 0;
    // Builds the runtime mechanic again from the record, after an edit of the record.
    virtual void Refresh() = 0;
    virtual std::string ToString() const = 0;

    // The record's position.
    Engine::Scene::Vec2Int Position() const;
    bool IsExternal() const { return ExternalData() != nullptr; }
    // The exact class of the runtime mechanic.
    const std::type_info& MechanicType() const;

    template <class T>
    std::shared_ptr<T> GetMechanicData() const {
        if (auto typed = std::dynamic_pointer_cast<T>(Data())) return typed;
        return std::dynamic_pointer_cast<T>(ExternalData());
    }
    template <class T>
    std::shared_ptr<T> GetMechanicModel() const {
        if (auto typed = std::dynamic_pointer_cast<T>(Mechanic())) return typed;
        return std::dynamic_pointer_cast<T>(ExternalMechanic());
    }
};

class EditorMechanicModel final : public IEditorMechanicModel {
public:
    // A null record fails with invalid_argument: a placement always has a mechanic.
    explicit EditorMechanicModel(std::shared_ptr<MechanicData> data);
    explicit EditorMechanicModel(std::shared_ptr<ExternalMechanicData> data);

    const std::shared_ptr<MechanicData>& Data() const override { return _data; }
    const std::shared_ptr<ExternalMechanicData>& ExternalData() const override { return _external; }
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& Mechanic() const override {
        return _mechanic;
    }
    const std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>& ExternalMechanic()
        const override {
        return _externalMechanic;
    }
    void Refresh() override;
    std::string ToString() const override;

private:
    std::shared_ptr<MechanicData> _data;
    std::shared_ptr<ExternalMechanicData> _external;
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> _mechanic;
    std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic> _externalMechanic;
};

}  // namespace Game::Quillon::LevelEditor
