#pragma once

#include <string>
#include <utility>

#include "Engine/Render/SortingLayers.h"
#include "Game/Advisor/AdvisorModel.h"

namespace Game::Advisor {

// A tutorial pointer's model: the sorting layer its canvas draws on and the order within it.
class TutorialAdvisorModel : public AdvisorModel {
public:
    // The sorting layer's place in the draw order.
    int UILayer() const { return Engine::Render::SortingLayers::IndexOf(_sortingLayer); }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    int Order() const { return _order; }

protected:
    TutorialAdvisorModel(std::string viewAddress, std::string sortingLayer, int order)
        : AdvisorModel(std::move(viewAddress)), _sortingLayer(std::move(sortingLayer)), _order(order) {}

private:
    std::string _sortingLayer;
    int _order;
};

}  // namespace Game::Advisor
