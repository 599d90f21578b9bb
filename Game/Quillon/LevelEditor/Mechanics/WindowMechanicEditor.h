#pragma once

#include <memory>
#include <utility>

#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditorWindow.h"

namespace Game::Quillon::LevelEditor {

// An editor whose kind has a property window: the board's menu asks it for a model holding
// the chosen record and for a new window of the kind.
template <class TBase, class TModel, class TWindow>
class WindowMechanicEditor : public TBase, public IMechanicContextMenuProvider {
public:
    // A record of another class fails with bad_cast.
    std::shared_ptr<MechanicEditorWindowModel> GetContextMenuModel(
        const std::shared_ptr<Core::Json::JsonPolymorphicBase>& mechanicData) const override {
        auto model = CreateWindowModel();
        model->SetData(mechanicData);
        return model;
    }
    std::shared_ptr<MechanicEditorWindow> GetContextMenuWindow(
        std::shared_ptr<Engine::UI::Elements::VisualElement> container) const override {
        return std::make_shared<TWindow>(std::move(container));
    }

protected:
    virtual std::shared_ptr<MechanicEditorWindowModel> CreateWindowModel() const {
        return std::make_shared<TModel>();
    }
};

}  // namespace Game::Quillon::LevelEditor
