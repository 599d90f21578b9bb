#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// One board cell: its fixed position, the mechanics on it in the order they were added,
// and its highlight. Its walkability is kept as the list changes rather than read from
// every mechanic on each query: a mechanic's Walkable flag must stay as it was while the
// mechanic lies on a cell.
class CellModel {
public:
    using MechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    explicit CellModel(Engine::Scene::Vec2Int position) : _position(position) {}
    virtual ~CellModel() = default;

    Engine::Scene::Vec2Int Position() const { return _position; }
    const std::vector<MechanicPtr>& Mechanics() const { return _mechanics; }

    bool IsEmpty() const { return _mechanics.empty(); }
    bool IsLocked() const { return HasMechanic(Game::Interface::Quillon::CellMechanicProperty::CellLock); }
    virtual bool HasMechanic(Game::Interface::Quillon::CellMechanicProperty property) const;
    // No mechanic, or only Walkable ones.
    bool IsWalkable() const;
    // The board's byte for this cell, kept equal to IsWalkable from now on. Shared, so a
    // cell that outlives its board writes nowhere harmful.
    void ShareWalkable(std::shared_ptr<std::uint8_t[]> bytes, std::size_t index);

    Game::Interface::Quillon::HighlightType HighlightType() const { return _highlightType; }
    // Raises OnChangeHighlight on every call, also when the value stays the same: the fill
    // count is recomputed on each notification.
    void SetHighlight(Game::Interface::Quillon::HighlightType highlight);
    Engine::Runtime::Signal<>& OnChangeHighlight() { return _onChangeHighlight; }

    void AddMechanic(MechanicPtr mechanic);
    // Removes the first occurrence of that very mechanic, if present.
    void RemoveMechanic(const MechanicPtr& mechanic);
    void RemoveMechanics(std::span<const MechanicPtr> mechanics);
    void ClearMechanics();

    template <class T>
    std::shared_ptr<T> GetMechanic() const {
        for (const auto& mechanic : _mechanics) {
            if (auto typed = std::dynamic_pointer_cast<T>(mechanic)) return typed;
        }
        return nullptr;
    }
    // Removes and returns the first mechanic of type T; null and no change when there is none.
    template <class T>
    std::shared_ptr<T> RemoveMechanic() {
        for (auto it = _mechanics.begin(); it != _mechanics.end(); ++it) {
            if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
                _mechanics.erase(it);
                Removed();
                return typed;
            }
        }
        return nullptr;
    }

    // "[CellModel(Position=(x, y)]": the parenthesis stays open, as stored logs expect.
    virtual std::string ToString() const;

private:
    void Removed();
    void SetWalkable(bool walkable);

    Engine::Scene::Vec2Int _position;
    std::vector<MechanicPtr> _mechanics;
    bool _walkable = true;
    std::shared_ptr<std::uint8_t[]> _sharedWalkable;
    std::size_t _sharedIndex = 0;
    Game::Interface::Quillon::HighlightType _highlightType = Game::Interface::Quillon::HighlightType::None;
    Engine::Runtime::Signal<> _onChangeHighlight;
};

}  // namespace Game::Quillon
