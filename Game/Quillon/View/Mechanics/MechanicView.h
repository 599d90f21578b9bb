#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"

namespace Game::Quillon {

// The scene component that draws one board mechanic. Setting a model runs OnModelUnset for
// the old one, then OnModelSet for the new one.
template <class T>
class MechanicView : public Engine::Scene::Component, public IMechanicView {
public:
    const std::shared_ptr<T>& Model() const { return _model; }
    void SetModel(std::shared_ptr<T> model) {
        if (_model) OnModelUnset();
        _model = std::move(model);
        if (_model) OnModelSet();
    }

    // The ability of kind A that the view offers (itself, by default), or null.
    template <class A>
    A* GetAbility() {
        return dynamic_cast<A*>(this);
    }

    std::type_index MechanicType() const override { return typeid(T); }
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> GetMechanic() const override { return _model; }
    void SetMechanic(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) override {
        SetModel(std::dynamic_pointer_cast<T>(mechanic));
    }
    Engine::Scene::Component& ViewComponent() override { return *this; }

protected:
    virtual void OnModelSet() {}
    virtual void OnModelUnset() {}
    void OnDestroy() override {
        if (_model) OnModelUnset();
        _model.reset();
    }

private:
    std::shared_ptr<T> _model;
};

}  // namespace Game::Quillon
