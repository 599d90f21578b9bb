/*
 * Carries the input for a new mechanic's record: its cell and, for decorations, the chosen type.
 */
#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationType.h"

namespace Game::Quillon::LevelEditor {

// What an editor makes a new mechanic's record from.
class IMechanicParams {
public:
    // Besides safe deletion through the base, this makes the classes polymorphic, which the
    // decoration editor's dynamic_cast on its params needs.
    virtual ~IMechanicParams() = default;
};

class DefaultMechanicParams : public IMechanicParams {
public:
    explicit DefaultMechanicParams(Engine::Scene::Vec2Int position) : _position(position) {}
    Engine::Scene::Vec2Int Position() const { return _position; }

private:
    Engine::Scene::Vec2Int _position;
};

class DecorationMechanicParams : public DefaultMechanicParams {
public:
    DecorationMechanicParams(Game::Quillon::DecorationType type, Engine::Scene::Vec2Int position)
        : DefaultMechanicParams(position), _type(type) {}
    // The return type is fully qualified because this getter's name hides the type's name inside
    // the class.
    Game::Quillon::DecorationType DecorationType() const { return _type; }

private:
    Game::Quillon::DecorationType _type;
};

}  // namespace Game::Quillon::LevelEditor
