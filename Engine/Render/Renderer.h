#pragma once

#include <string>

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Component.h"

namespace Engine::Render {

class Camera;

// Base of everything a camera draws: sorting layer and order, and the triangles it emits.
class Renderer : public Engine::Scene::Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    // World-space triangles of this frame.
    virtual void Emit(DrawList& list, const Camera& camera) = 0;
    // World-space bounds, for culling.
    virtual Engine::Scene::Bounds WorldBounds() const;

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    bool _visible = true;
};

// Makes the renderers below it sort as one item at its own layer and order.
class SortingGroup : public Engine::Scene::Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
};

}  // namespace Engine::Render
