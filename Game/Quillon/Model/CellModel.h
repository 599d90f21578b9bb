#pragma once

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
// and its highlight.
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

    Game::Interface::Quillon::HighlightType HighlightType() const { return _highlightType; }
    // Raises OnChangeHighlight on every call, also when the value stays the same: the fill
    // count is recomputed on each notification.
    void SetHighlight(Game::Interface::Quillon::HighlightType highlight);
    Engine::Runtime::Signal<>& OnChangeHighlight() { return _onChangeHighlight; }

    void AddMechanic(MechanicPtr mechanic) { _mechanics.push_back(std::move(mechanic)); }
    // Removes the first occurrence of that very mechanic, if present.
    void RemoveMechanic(const MechanicPtr& mechanic);
    void RemoveMechanics(std::span<const MechanicPtr> mechanics);
    void ClearMechanics() { _mechanics.clear(); }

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
                return typed;
            }
        }
        return nullptr;
    }

    // "[CellModel(Position=(x, y)]": the parenthesis stays open, as stored logs expect.
    virtual std::string ToString() const;

private:
    Engine::Scene::Vec2Int _position;
    std::vector<MechanicPtr> _mechanics;
    Game::Interface::Quillon::HighlightType _highlightType = Game::Interface::Quillon::HighlightType::None;
    Engine::Runtime::Signal<> _onChangeHighlight;
};

}  // namespace Game::Quillon
