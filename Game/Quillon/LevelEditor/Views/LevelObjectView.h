#pragma once

#include <memory>
#include <typeinfo>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/LevelEditor/Model/EditorCellModel.h"
#include "Game/Quillon/LevelEditor/Model/LevelObject.h"

namespace Game::Quillon::LevelEditor {

// The board view of one editor object.
class LevelObjectView : public Engine::Scene::Component {
public:
    virtual void SetModel(const std::shared_ptr<ILevelObject>& model) = 0;
    virtual std::shared_ptr<ILevelObject> GetModel() const = 0;
};

template <class T>
class LevelObjectViewOf : public LevelObjectView {
public:
    const std::shared_ptr<T>& Model() const { return _model; }
    // A model of another class fails with bad_cast and keeps the held one.
    void SetModel(const std::shared_ptr<ILevelObject>& model) override {
        auto typed = std::dynamic_pointer_cast<T>(model);
        if (model && !typed) throw std::bad_cast();
        if (_model) OnModelUnset();
        _model = std::move(typed);
        if (_model) OnModelSet();
    }
    std::shared_ptr<ILevelObject> GetModel() const override { return _model; }

protected:
    virtual void OnModelSet() {}
    virtual void OnModelUnset() {}

private:
    std::shared_ptr<T> _model;
};

// A floor cell; its look is its template's.
class CellView final : public LevelObjectViewOf<EditorCellModel> {};

}  // namespace Game::Quillon::LevelEditor
