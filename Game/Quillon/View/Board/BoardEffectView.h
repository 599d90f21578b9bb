#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Quillon {

// A named one-shot effect of the board template, moved to where it plays.
class BoardEffectView : public Engine::Scene::Component {
public:
    virtual void Play() = 0;
};

}  // namespace Game::Quillon
