#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/UI/StateViews/StateViewData.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

template <class TObject = void, class TData = void>
class StateView;

// Base of the state views a StateViewContainer drives: each drives one property of one
// target by the container's current state.
template <>
class StateView<void, void> : public Engine::Scene::Component {
public:
    // The container's state names (called by the container's validation).
    virtual void Initialize(const std::vector<std::string>& states) = 0;
    // Applies the look of the state (called by the container).
    virtual void Invalidate(const std::string& state) = 0;
};

// A state view of one target: the first data entry that lists the state (exact,
// case-sensitive) is applied, else the default entry. A target left unset is the TObject
// of the view's own object (the object itself for a GameObject target); a target set and
// since destroyed makes the view do nothing. Targets are held weakly: they live in the
// view's own tree.
template <class TObject, class TData>
class StateView : public StateView<> {
    static_assert(std::is_base_of_v<StateViewData, TData>, "TData must derive from StateViewData");

public:
    std::shared_ptr<TObject> Target() const {
        if (!_targetSet) return OwnTarget();
        auto target = _target.lock();
        return Engine::Scene::IsAlive(target) ? target : nullptr;
    }
    void SetTarget(const std::shared_ptr<TObject>& target) {
        _target = target;
        _targetSet = target != nullptr;
    }

    const std::vector<TData>& Data() const { return _data; }
    std::vector<TData>& Data() { return _data; }
    void SetData(std::vector<TData> data) { _data = std::move(data); }
    const TData& Default() const { return _default; }
    TData& Default() { return _default; }
    void SetDefault(TData data) { _default = std::move(data); }
    const std::vector<std::string>& Values() const { return _values; }

    void Initialize(const std::vector<std::string>& states) override {
        _values = states;
        for (auto& entry : _data) entry.SetValues(states);
    }

    void Invalidate(const std::string& state) override {
        auto target = Target();
        if (!target) return;
        for (const auto& entry : _data) {
            const auto& states = entry.States();
            if (std::find(states.begin(), states.end(), state) != states.end()) {
                Apply(*target, entry);
                return;
            }
        }
        Apply(*target, _default);
    }

    // Appends an entry made with the current state names (tooling).
    TData& Add() {
        TData entry;
        entry.SetValues(_values);
        return _data.emplace_back(std::move(entry));
    }

protected:
    virtual void Apply(TObject& target, const TData& data) = 0;

    std::shared_ptr<TObject> OwnTarget() const {
        if constexpr (std::is_same_v<TObject, Engine::Scene::GameObject>) {
            return GetGameObject();
        } else if constexpr (std::is_base_of_v<Engine::Scene::Component, TObject>) {
            auto own = GetComponent<TObject>();
            return Engine::Scene::IsAlive(own) ? own : nullptr;
        } else {
            return nullptr;
        }
    }

private:
    std::weak_ptr<TObject> _target;
    bool _targetSet = false;
    std::vector<TData> _data;
    TData _default;
    std::vector<std::string> _values;
};

}  // namespace Core::UI
