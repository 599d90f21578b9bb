#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Game::Quillon {

// The scene component that draws one board mechanic. Setting a model runs OnModelUnset for
// the old one, then OnModelSet for the new one.
template <class T>
class MechanicView : public Engine::Scene::Component {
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
