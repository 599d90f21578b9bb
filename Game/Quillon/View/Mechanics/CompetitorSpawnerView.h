#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"

namespace Game::Quillon {

// The spawner's look is editor content; the view only holds its model.
class CompetitorSpawnerView : public Engine::Scene::Component {
public:
    const std::shared_ptr<CompetitorSpawner>& Model() const { return _model; }
    void SetModel(std::shared_ptr<CompetitorSpawner> model) { _model = std::move(model); }
    void UnsetModel() { _model.reset(); }

private:
    std::shared_ptr<CompetitorSpawner> _model;
};

}  // namespace Game::Quillon
