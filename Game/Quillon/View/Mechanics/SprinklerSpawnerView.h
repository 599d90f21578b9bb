#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"

namespace Game::Quillon {

// The spawner's look is editor content; the view only holds its model.
class SprinklerSpawnerView : public Engine::Scene::Component {
public:
    const std::shared_ptr<SprinklerSpawner>& Model() const { return _model; }
    void SetModel(std::shared_ptr<SprinklerSpawner> model) { _model = std::move(model); }
    void UnsetModel() { _model.reset(); }

private:
    std::shared_ptr<SprinklerSpawner> _model;
};

}  // namespace Game::Quillon
