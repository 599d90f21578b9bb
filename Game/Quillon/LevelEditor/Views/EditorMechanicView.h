/*
 * Defines how a board view is tied to a mechanic's editor model, and the base that stores that
 * model and gives typed access to its runtime mechanic. SetModel binds a model, or unbinds with
 * null, and tells the derived view through OnModelUnset and OnModelSet. The simple view needs
 * neither hook: it only passes an icon on to its sprite renderer.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/LevelEditor/Mechanics/EditorMechanicModel.h"

namespace Game::Quillon::LevelEditor {

class IEditorMechanicView {
public:
    virtual ~IEditorMechanicView() = default;
    virtual std::shared_ptr<IEditorMechanicModel> Model() const = 0;
    virtual void SetModel(const std::shared_ptr<IEditorMechanicModel>& model) = 0;
};

// The board view of one placed mechanic.
class EditorMechanicView : public Engine::Scene::Component, public IEditorMechanicView {
public:
    std::shared_ptr<IEditorMechanicModel> Model() const override { return GetModel(); }
    virtual std::shared_ptr<IEditorMechanicModel> GetModel() const = 0;
};

template <class T>
class EditorMechanicViewOf : public EditorMechanicView {
public:
    // OnModelUnset runs while the old model is still stored and OnModelSet once the new one is, so
    // either hook can use GetModel. Setting the same model again runs both hooks; setting null on
    // an unbound view runs neither.
    void SetModel(const std::shared_ptr<IEditorMechanicModel>& model) override {
        if (_model) OnModelUnset();
        _model = model;
        if (_model) OnModelSet();
    }
    std::shared_ptr<IEditorMechanicModel> GetModel() const override { return _model; }
    // The model's current runtime mechanic, read afresh so that a refresh shows at once;
    // null when there is none, bad_cast for a mechanic of another class.
    std::shared_ptr<T> MechanicModel() const {
        if (!_model) return nullptr;
        if (auto typed = _model->GetMechanicModel<T>()) return typed;
        // A null from the typed lookup does not say whether the mechanic is missing or of another
        // class. The slot T belongs to decides: Mechanic() for a T derived from ICellMechanic,
        // ExternalMechanic() for any other T. A filled slot means a wrong class, an empty one
        // simply no mechanic.
        const bool present = std::is_base_of_v<Game::Interface::Quillon::ICellMechanic, T>
                                 ? _model->Mechanic() != nullptr
                                 : _model->ExternalMechanic() != nullptr;
        if (present) throw std::bad_cast();
        return nullptr;
    }

protected:
    virtual void OnModelSet() {}
    virtual void OnModelUnset() {}

private:
    std::shared_ptr<IEditorMechanicModel> _model;
};

class ISimpleEditorMechanicView {
public:
    virtual ~ISimpleEditorMechanicView() = default;
    virtual void SetMechanicIcon(std::shared_ptr<Engine::Render::Sprite> icon) = 0;
};

// A mechanic drawn as its editor's icon.
class SimpleEditorMechanicView final : public EditorMechanicViewOf<Game::Interface::Quillon::ICellMechanic>,
                                       public ISimpleEditorMechanicView {
public:
    const std::shared_ptr<Engine::Render::SpriteRenderer>& IconRenderer() const { return _icon; }
    void SetIconRenderer(std::shared_ptr<Engine::Render::SpriteRenderer> icon) { _icon = std::move(icon); }
    void SetMechanicIcon(std::shared_ptr<Engine::Render::Sprite> icon) override {
        // Without a renderer the icon is dropped, not kept for later, so SetIconRenderer has to
        // come first.
        if (_icon) _icon->SetSprite(std::move(icon));
    }

private:
    std::shared_ptr<Engine::Render::SpriteRenderer> _icon;
};

// Told when the cell under it is pressed.
class IEditorMechanicClickHandler {
public:
    virtual ~IEditorMechanicClickHandler() = default;
    virtual void OnMechanicClick() = 0;
};

}  // namespace Game::Quillon::LevelEditor
