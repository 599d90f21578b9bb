#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon::LevelEditor {

// Anything on the editor board that has a grid position.
class ILevelObject {
public:
    virtual ~ILevelObject() = default;
    virtual Engine::Scene::Vec2Int Position() const = 0;
};

class ObjectModel : public ILevelObject {};

// A board object that edits a stored record in place.
template <class TData>
class ObjectDataModel : public ObjectModel {
public:
    virtual TData& Data() = 0;
    virtual const TData& Data() const = 0;
};

}  // namespace Game::Quillon::LevelEditor
