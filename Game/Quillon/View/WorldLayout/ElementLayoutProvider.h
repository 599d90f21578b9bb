#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Where the element of an index goes, for templates that lay out a row of elements.
class ElementLayoutProvider : public Engine::Scene::Component {
public:
    virtual Engine::Scene::Vec3 GetElementPosition(int index) const = 0;
};

}  // namespace Game::Quillon
