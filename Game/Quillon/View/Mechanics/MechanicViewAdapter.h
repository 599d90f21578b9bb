#pragma once

#include <memory>
#include <typeindex>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"

namespace Game::Quillon {

// Makes a view component with its own typed SetModel, UnsetModel and Model (the piece,
// tank and spawner views) a board mechanic view: added beside it on the same object, it
// binds and reads the model through it.
template <class TView, class TModel>
class MechanicViewAdapter final : public Engine::Scene::Component, public IMechanicView {
public:
    std::type_index MechanicType() const override { return typeid(TModel); }
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> GetMechanic() const override {
        auto view = View();
        return view ? view->Model() : nullptr;
    }
    void SetMechanic(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) override {
        auto view = View();
        if (!view) return;
        if (auto typed = std::dynamic_pointer_cast<TModel>(mechanic))
            view->SetModel(std::move(typed));
        else
            view->UnsetModel();
    }
    Engine::Scene::Component& ViewComponent() override { return *this; }

private:
    std::shared_ptr<TView> View() const { return Owner().template GetComponent<TView>(); }
};

}  // namespace Game::Quillon
