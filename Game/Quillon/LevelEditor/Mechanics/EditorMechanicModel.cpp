/*
 * Pairs a stored record, either a cell one or a board-wide one, with the runtime mechanic built
 * from it. The constructors call Refresh to build it, and position, class and text are then read
 * from the pair.
 */
#include "Game/Quillon/LevelEditor/Mechanics/EditorMechanicModel.h"

#include <stdexcept>

#include "Core/Events/TypeNames.h"

namespace Game::Quillon::LevelEditor {

Engine::Scene::Vec2Int IEditorMechanicModel::Position() const {
    if (const auto& data = Data()) return data->Position;
    // The board-wide base record carries no position; its runtime mechanic takes it from the record.
    const auto& external = ExternalMechanic();
    return external ? external->Position() : Engine::Scene::Vec2Int{};
}

// typeid gives the object's own class only through a dereferenced polymorphic object; on the
// pointer it would name the pointer type. With no runtime mechanic the answer is typeid(void).
const std::type_info& IEditorMechanicModel::MechanicType() const {
    if (const auto* mechanic = Mechanic().get()) {
        const auto& object = *mechanic;
        return typeid(object);
    }
    if (const auto* external = ExternalMechanic().get()) {
        const auto& object = *external;
        return typeid(object);
    }
    return typeid(void);
}

EditorMechanicModel::EditorMechanicModel(std::shared_ptr<MechanicData> data) : _data(std::move(data)) {
    if (!_data) throw std::invalid_argument("[LevelEditor] a mechanic model needs its record");
    Refresh();
}

EditorMechanicModel::EditorMechanicModel(std::shared_ptr<ExternalMechanicData> data)
    : _external(std::move(data)) {
    if (!_external) throw std::invalid_argument("[LevelEditor] a mechanic model needs its record");
    Refresh();
}

// Replaces the held pointer, so a copy of it taken earlier does not follow the change.
void EditorMechanicModel::Refresh() {
    if (_data)
        _mechanic = _data->ToCellMechanic();
    else
        _externalMechanic = _external->ToExternalMechanic();
}

std::string EditorMechanicModel::ToString() const {
    if (_mechanic) return _mechanic->ToString();
    return _externalMechanic ? Core::Events::SimpleTypeName(MechanicType()) : std::string();
}

}  // namespace Game::Quillon::LevelEditor
